#!/usr/bin/python3
"""A socket.io peer for the client's tests: python-socketio's own server on aiohttp.

Listens on a free loopback port and prints "PORT <number>" once it accepts connections. The
namespace /versus answers:
  echo <arg>     -> "echo" with the same argument
  whoami         -> "whoami" with {"sid", "userAgent", "auth"} as the server saw them
  kick           -> the server disconnects the client from the namespace
  later <secs>   -> "still_here" after that many seconds (the session must survive the pings)
  say <text>     -> a plain send, which arrives as the event "message"
A connect whose auth has {"token": "refuse"} is refused.

With --silent it is instead a hand-written engine.io endpoint that opens the session, accepts
the namespace and then never pings, so that the client's ping timeout can be seen.
"""

import argparse
import asyncio
import json
import os
import signal
import socket
import sys

from aiohttp import web


def make_socketio_app(ping_interval, ping_timeout):
    import socketio

    sio = socketio.AsyncServer(async_mode="aiohttp", ping_interval=ping_interval,
                               ping_timeout=ping_timeout, logger=False, engineio_logger=False)
    app = web.Application()
    sio.attach(app)
    seen = {}

    @sio.on("connect", namespace="/versus")
    async def connect(sid, environ, auth=None):
        if isinstance(auth, dict) and auth.get("token") == "refuse":
            raise socketio.exceptions.ConnectionRefusedError("not welcome")
        seen[sid] = {"userAgent": environ.get("HTTP_USER_AGENT", ""), "auth": auth}

    @sio.on("disconnect", namespace="/versus")
    async def disconnect(sid):
        seen.pop(sid, None)

    @sio.on("echo", namespace="/versus")
    async def echo(sid, data):
        await sio.emit("echo", data, to=sid, namespace="/versus")

    @sio.on("whoami", namespace="/versus")
    async def whoami(sid, data=None):
        info = dict(seen.get(sid, {}))
        info["sid"] = sid
        await sio.emit("whoami", info, to=sid, namespace="/versus")

    @sio.on("kick", namespace="/versus")
    async def kick(sid, data=None):
        await sio.disconnect(sid, namespace="/versus")

    @sio.on("later", namespace="/versus")
    async def later(sid, data):
        async def answer():
            await sio.sleep(float(data))
            await sio.emit("still_here", data, to=sid, namespace="/versus")
        sio.start_background_task(answer)

    @sio.on("say", namespace="/versus")
    async def say(sid, data):
        await sio.send(data, to=sid, namespace="/versus")

    return app


def make_silent_app():
    app = web.Application()

    async def endpoint(request):
        ws = web.WebSocketResponse()
        await ws.prepare(request)
        await ws.send_str("0" + json.dumps({"sid": "silent-session", "upgrades": [],
                                            "pingInterval": 100, "pingTimeout": 100,
                                            "maxPayload": 100000}))
        async for message in ws:
            if message.type != web.WSMsgType.TEXT:
                break
            if message.data.startswith("40"):
                namespace = message.data[2:].split(",", 1)[0] + ","
                if not namespace.startswith("/"):
                    namespace = ""
                await ws.send_str("40" + namespace + json.dumps({"sid": "silent-socket"}))
        return ws

    app.router.add_get("/socket.io/", endpoint)
    return app


async def serve(app):
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    runner = web.AppRunner(app, handle_signals=False)
    await runner.setup()
    # Open sessions must not hold up the test that stops the peer.
    site = web.SockSite(runner, listener, shutdown_timeout=0.2)
    await site.start()
    print("PORT %d" % listener.getsockname()[1], flush=True)

    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for sig in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(sig, stop.set)
    # A test that crashed never stops its peer: the peer goes with it rather than hold the test
    # runner's output open.
    parent = os.getppid()

    async def follow_parent():
        while os.getppid() == parent:
            await asyncio.sleep(0.5)
        stop.set()

    watcher = asyncio.create_task(follow_parent())
    await stop.wait()
    watcher.cancel()
    await runner.cleanup()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--ping-interval", type=float, default=25.0)
    parser.add_argument("--ping-timeout", type=float, default=20.0)
    args = parser.parse_args()
    app = make_silent_app() if args.silent else make_socketio_app(args.ping_interval,
                                                                  args.ping_timeout)
    asyncio.run(serve(app))
    return 0


if __name__ == "__main__":
    sys.exit(main())
