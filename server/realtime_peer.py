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
    of data/versus/join.json ("chara_status", "action_order", "skill_gauge"); the first player is
    the room's first member, or the one data/versus/rooms.json names for that key;
  - "preparation" {"key"}: "preparation" {} to every member of the room;
  - "battle" {"key", "action_data"}: the fixture turn data/versus/battle.json, with the action_data
    received under "action_data", to the sender;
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
            # The opening state of the match (data/versus/join.json), beside the room.
            reply = fixture("join.json")
            reply["room_data"] = room
            await send_signed("join_end", reply, sid)
        elif event == "preparation":
            for member in list(rooms.get(key, [sid])):
                await send_signed("preparation", {}, member)
        elif event == "battle":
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
