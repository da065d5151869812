#!/usr/bin/env python3
"""Makes the built page an installable offline web app, after every link of the page:
copies the manifest and the icons next to it, names the build by the content hash of all its
files (index.html's build tag, the service worker's cache name), writes the service worker
with the list of files to cache, and precompresses every file (FILE.gz) for the server.
    offline_page.py PAGE_DIR SOURCE_DIR     (SOURCE_DIR: app/web, with the manifest and icons)
Running it again on a changed page gives the page a new build name."""
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

BUILD_TAG = re.compile(rb'<meta name="minigolf-build" content="[^"]*">')
GAME_FILES = ["index.html", "index.js", "index.worker.js", "index.wasm", "index.data"]
APP_FILES = ["manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png", "icons/icon-maskable-512.png"]


def build_tag(build):
    return b'<meta name="minigolf-build" content="' + build.encode() + b'">'


def main():
    page, source = sys.argv[1], sys.argv[2]
    for name in APP_FILES:
        os.makedirs(os.path.dirname(os.path.join(page, name)), exist_ok=True)
        shutil.copyfile(os.path.join(source, name), os.path.join(page, name))
    files = GAME_FILES + APP_FILES
    index_path = os.path.join(page, "index.html")
    with open(index_path, "rb") as f:
        index = f.read()
    if not BUILD_TAG.search(index):
        sys.exit("offline_page.py: index.html has no minigolf-build tag")
    index = BUILD_TAG.sub(build_tag(""), index)
    digest = hashlib.sha256()
    for name in files:
        data = index if name == "index.html" else open(os.path.join(page, name), "rb").read()
        digest.update(name.encode() + b"\0" + str(len(data)).encode() + b"\0" + data)
    build = digest.hexdigest()[:16]
    with open(index_path, "wb") as f:
        f.write(BUILD_TAG.sub(build_tag(build), index))
    with open(os.path.join(source, "service_worker.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@BUILD@'", json.dumps(build)).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    # Precompressed once here, so the server sends gzip without compressing on every request.
    for name in files + ["sw.js"]:
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        with open(os.path.join(page, name + ".gz"), "wb") as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))
    print(f"offline page: build {build}")


if __name__ == "__main__":
    main()
