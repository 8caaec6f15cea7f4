#!/usr/bin/python3
"""The socket.io peer of the real-time tests (python3-socketio over aiohttp).

Started by game_server with --realtime-port. Prints "realtime <port>" once it listens.
On every namespace it serves:
  - any event is echoed back to its sender with the same name and arguments;
  - "disconnect_me": the server closes the sender's connection;
  - "sign" (payload text): answers "signed" with a server frame {"c": 1, "r": Base64, "h": signature};
  - "relay" (payload text): sends "relay" to every other client of the namespace as a relayed frame
    {"data": Base64, "h": signature};
  - "whoami": answers "whoami" with a server frame of {"userAgent": ...} as the handshake carried it.
On "/test", the developers' socket test: "php_test" (a client frame) is answered "emit_test" with
a server frame of the parameters it carried.
On "/versus", the arena room of two players (client frames {"data": Base64, "h": digest} are read,
the answers are server frames):
  - "join" {"key", "socket_id"}: the sender joins the room of that key and is answered "join_end"
    {"room_data": {"competition_flg", "room_key", "first_socket_id"}} with the match's opening state
    ("chara_status", "action_order", "skill_gauge"); the first player is the room's first member,
    or the one data/versus/rooms.json names for that key. A room the game server's world matching
    made is played for real: its opening state is the game server's (both players' stored
    parties) and every turn is resolved here (play_turn); the turn that decides it is reported
    to the game server (its "/__control/room_result") before it is sent, since the server pays
    the match by that report. Any other room opens on data/versus/join.json;
  - "preparation" {"key"}: "preparation" {} to every member of the room;
  - "battle" {"key", "action_data"}: a played room's next turn; for any other room the fixture
    turn data/versus/battle.json, with the action_data received under "action_data", to the sender;
  - a member's disconnection: "disconnect" {} to the others of its room.
Signatures come from the game server (--sign-url), which alone holds the private key.
"""

import argparse
import asyncio
import base64
import json
import os
import sys
import urllib.request

import socketio
from aiohttp import web

NAMESPACES = ["/", "/versus", "/test"]


def play_turn(state, action_data):
    """One turn of a played room, by plain rules: every standing party member of both sides acts
    once, fastest first; an attack deals the attacker's attack less half the target's defense (1 at
    least). Side 1 (the player) hits the target it chose while that one stands, else its first
    standing opponent; side 2 hits the weakest standing member of side 1. The turn stops at the
    action that leaves a side with nobody standing: result 1 when side 2 fell, 2 when side 1 did.
    The state is updated in place; the answer is the turn in the "battle" reply's shape."""
    statuses = state.setdefault("chara_status", {})
    maxima = state.setdefault("hp_max", {})
    for ctype, members in statuses.items():
        for uid, c in members.items():
            maxima.setdefault(ctype + ":" + uid, c.get("hp", 0))

    def standing(ctype):
        return sorted((int(uid) for uid, c in statuses.get(ctype, {}).items() if c.get("hp", 0) > 0))

    def order_now():
        entries = []
        for ctype in ("3", "4"):
            for uid in standing(ctype):
                entries.append((-statuses[ctype][str(uid)].get("speed", 0), ctype, uid))
        entries.sort()
        return {str(i): {"chara_type": int(t), "unique_id": u, "speed": float(-s)} for i, (s, t, u) in enumerate(entries)}

    records = {}
    actors = sorted(((-statuses[t][str(u)].get("speed", 0), t, u) for t in ("3", "4") for u in standing(t)))
    for _, ctype, uid in actors:
        actor = statuses[ctype][str(uid)]
        if actor.get("hp", 0) <= 0:
            continue
        foe = "4" if ctype == "3" else "3"
        targets = standing(foe)
        if not targets:
            break
        if ctype == "3":
            chosen = action_data.get(str(uid), {}) if isinstance(action_data, dict) else {}
            wanted = chosen.get("target_unique_id", 0) if isinstance(chosen, dict) else 0
            target = wanted if wanted in targets else targets[0]
        else:
            target = min(targets, key=lambda t: (statuses[foe][str(t)].get("hp", 0), t))
        victim = statuses[foe][str(target)]
        value = max(1, int(actor.get("attack", 0)) - int(victim.get("defense", 0)) // 2)
        victim["hp"] = max(0, int(victim.get("hp", 0)) - value)
        result = 1 if not standing("4") else (2 if not standing("3") else 0)
        records[str(len(records))] = {
            "target_chara_type": int(foe), "action_chara_type": int(ctype), "action_unique_id": uid,
            "action_type": 1, "result_type": result,
            "chara_status": json.loads(json.dumps(statuses)), "action_order": order_now(),
            "gimmick_type": 0, "left_gimmick_types": {},
            "damage_data": {str(target): {"is_target_exist": victim["hp"] > 0, "revival_turn": 0, "hit_data": {
                "0": {"target_hp_max": maxima.get(foe + ":" + str(target), 0), "target_hp": victim["hp"],
                      "value": value, "combo_type": 0, "critical": False, "add_skill_gauge": 0}}}},
            "use_skill_gauge_at_oneself": 0,
        }
        if result:
            break
    return {"order_data": records, "chara_status": json.loads(json.dumps(statuses)),
            "action_order": order_now(), "skill_gauge": 0}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--sign-url", default="")
    args = parser.parse_args()

    sio = socketio.AsyncServer(async_mode="aiohttp", cors_allowed_origins="*", namespaces=NAMESPACES)
    app = web.Application()
    sio.attach(app)

    def sign(payload):
        if not args.sign_url:
            return ""
        # Outside tests the server signs only for the peer it started, by the token it gave it.
        headers = {"Content-Type": "text/plain"}
        if os.environ.get("MIVY_SIGN_TOKEN"):
            headers["X-Sign-Token"] = os.environ["MIVY_SIGN_TOKEN"]
        req = urllib.request.Request(args.sign_url, data=payload.encode("utf-8"), method="POST",
                                     headers=headers)
        with urllib.request.urlopen(req, timeout=5) as reply:
            return reply.read().decode("ascii")

    def frame(payload, relayed):
        encoded = base64.b64encode(payload.encode("utf-8")).decode("ascii")
        signature = sign(payload)
        if relayed:
            return json.dumps({"data": encoded, "h": signature}, separators=(",", ":"))
        return json.dumps({"c": 1, "r": encoded, "h": signature}, separators=(",", ":"))

    agents = {}
    versus_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "versus")

    def fixture(name):
        try:
            with open(os.path.join(versus_dir, name), encoding="utf-8") as source:
                value = json.load(source)
            return value if isinstance(value, dict) else {}
        except (OSError, ValueError):
            return {}

    def client_payload(data):
        # A client frame {"data": Base64 of the JSON payload, "h": digest}; {} for anything else.
        try:
            outer = json.loads(data[0]) if data and isinstance(data[0], str) else {}
            decoded = json.loads(base64.b64decode(outer.get("data", "")).decode("utf-8"))
            return decoded if isinstance(decoded, dict) else {}
        except (ValueError, TypeError, AttributeError):
            return {}

    rooms = {}
    room_of = {}
    played = {}

    def control(route, body):
        # A route of the game server beside the signing one, under the same token; the reply's
        # text, or None when it refused or could not be reached.
        url = args.sign_url.rsplit("/", 1)[0] + "/" + route
        headers = {"Content-Type": "text/plain"}
        if os.environ.get("MIVY_SIGN_TOKEN"):
            headers["X-Sign-Token"] = os.environ["MIVY_SIGN_TOKEN"]
        req = urllib.request.Request(url, data=body.encode("utf-8"), method="POST", headers=headers)
        try:
            with urllib.request.urlopen(req, timeout=5) as reply:
                return reply.read().decode("utf-8")
        except OSError:
            return None

    def matched_room(key):
        # The game server knows the rooms its world matching made; 404 for any other.
        if not args.sign_url or not key:
            return None
        try:
            value = json.loads(control("room", key) or "null")
        except ValueError:
            return None
        return value if isinstance(value, dict) else None

    def report_outcome(key, turn):
        # The game server pays the room's result by this report, so it goes before the player
        # sees the deciding turn: 1 the player won, 2 lost, with the statuses it ended on.
        results = [r.get("result_type", 0) for r in turn.get("order_data", {}).values()]
        decided = [r for r in results if r]
        if not decided or not args.sign_url:
            return
        body = json.dumps({"key": key, "result": decided[-1], "chara_status": turn.get("chara_status", {})},
                          separators=(",", ":"))
        if control("room_result", body) is None:
            print("realtime: the game server did not take the outcome of room %s" % key, file=sys.stderr, flush=True)

    async def send_signed(event, payload, sid):
        loop = asyncio.get_running_loop()
        text = json.dumps(payload, separators=(",", ":"), ensure_ascii=False)
        signed = await loop.run_in_executor(None, frame, text, False)
        await sio.emit(event, signed, to=sid, namespace="/versus")

    async def on_versus(event, sid, data):
        payload = client_payload(data)
        key = str(payload.get("key", ""))
        if event == "join":
            members = rooms.setdefault(key, [])
            if sid not in members:
                members.append(sid)
            room_of[sid] = key
            named = fixture("rooms.json").get(key, {})
            first = named.get("first_socket_id", members[0]) if isinstance(named, dict) else members[0]
            room = {"competition_flg": int(named.get("competition_flg", 0)) if isinstance(named, dict) else 0,
                    "room_key": key, "first_socket_id": first}
            # The opening state of the match, beside the room.
            if key not in played:
                loop = asyncio.get_running_loop()
                state = await loop.run_in_executor(None, matched_room, key)
                if state is not None:
                    played[key] = state
            reply = json.loads(json.dumps(played[key])) if key in played else fixture("join.json")
            reply["room_data"] = room
            await send_signed("join_end", reply, sid)
        elif event == "preparation":
            for member in list(rooms.get(key, [sid])):
                await send_signed("preparation", {}, member)
        elif event == "battle":
            if key in played:
                turn = play_turn(played[key], payload.get("action_data", {}))
                await asyncio.get_running_loop().run_in_executor(None, report_outcome, key, turn)
            else:
                turn = fixture("battle.json")
                turn["action_data"] = payload.get("action_data", {})
            await send_signed("battle", turn, sid)
        else:
            return False
        return True

    async def leave_versus(sid):
        key = room_of.pop(sid, None)
        if key is None:
            return
        members = rooms.get(key, [])
        if sid in members:
            members.remove(sid)
        for member in list(members):
            await send_signed("disconnect", {}, member)
        if not members:
            rooms.pop(key, None)

    for ns in NAMESPACES:
        def handlers(namespace):
            @sio.on("connect", namespace=namespace)
            async def on_connect(sid, environ, auth=None):
                agents[(namespace, sid)] = environ.get("HTTP_USER_AGENT", "")
                return True

            @sio.on("disconnect", namespace=namespace)
            async def on_disconnect(sid, *reason):
                agents.pop((namespace, sid), None)
                if namespace == "/versus":
                    await leave_versus(sid)

            @sio.on("*", namespace=namespace)
            async def on_any(event, sid, *data):
                loop = asyncio.get_running_loop()
                if namespace == "/versus" and await on_versus(event, sid, data):
                    return
                if namespace == "/test" and event == "php_test":
                    text = json.dumps(client_payload(data), separators=(",", ":"), ensure_ascii=False)
                    signed = await loop.run_in_executor(None, frame, text, False)
                    await sio.emit("emit_test", signed, to=sid, namespace=namespace)
                elif event == "disconnect_me":
                    await sio.disconnect(sid, namespace=namespace)
                elif event == "sign":
                    text = data[0] if data and isinstance(data[0], str) else ""
                    signed = await loop.run_in_executor(None, frame, text, False)
                    await sio.emit("signed", signed, to=sid, namespace=namespace)
                elif event == "whoami":
                    seen = json.dumps({"userAgent": agents.get((namespace, sid), "")}, separators=(",", ":"))
                    signed = await loop.run_in_executor(None, frame, seen, False)
                    await sio.emit("whoami", signed, to=sid, namespace=namespace)
                elif event == "relay":
                    text = data[0] if data and isinstance(data[0], str) else ""
                    relayed = await loop.run_in_executor(None, frame, text, True)
                    await sio.emit("relay", relayed, namespace=namespace, skip_sid=sid)
                else:
                    await sio.emit(event, data[0] if len(data) == 1 else list(data), to=sid, namespace=namespace)

        handlers(ns)

    async def serve():
        runner = web.AppRunner(app)
        await runner.setup()
        site = web.TCPSite(runner, "127.0.0.1", args.port)
        await site.start()
        port = site._server.sockets[0].getsockname()[1]
        print("realtime %d" % port, flush=True)
        while True:
            await asyncio.sleep(3600)

    try:
        asyncio.run(serve())
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
