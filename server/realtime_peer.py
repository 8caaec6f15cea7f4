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
Signatures come from the game server (--sign-url), which alone holds the private key.
"""

import argparse
import asyncio
import base64
import json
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
        req = urllib.request.Request(args.sign_url, data=payload.encode("utf-8"), method="POST",
                                     headers={"Content-Type": "text/plain"})
        with urllib.request.urlopen(req, timeout=5) as reply:
            return reply.read().decode("ascii")

    def frame(payload, relayed):
        encoded = base64.b64encode(payload.encode("utf-8")).decode("ascii")
        signature = sign(payload)
        if relayed:
            return json.dumps({"data": encoded, "h": signature}, separators=(",", ":"))
        return json.dumps({"c": 1, "r": encoded, "h": signature}, separators=(",", ":"))

    agents = {}

    for ns in NAMESPACES:
        def handlers(namespace):
            @sio.on("connect", namespace=namespace)
            async def on_connect(sid, environ, auth=None):
                agents[(namespace, sid)] = environ.get("HTTP_USER_AGENT", "")
                return True

            @sio.on("disconnect", namespace=namespace)
            async def on_disconnect(sid, *reason):
                agents.pop((namespace, sid), None)

            @sio.on("*", namespace=namespace)
            async def on_any(event, sid, *data):
                loop = asyncio.get_running_loop()
                if event == "disconnect_me":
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
