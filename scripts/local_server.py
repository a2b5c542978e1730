"""A folder served on a free port of 127.0.0.1, quietly, on a thread of
its own: the web page as the browser tests and the start-up benchmark
load it."""
import functools
import http.server
import threading


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server
