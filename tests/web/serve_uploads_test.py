#!/usr/bin/env python3
"""The web dev server's uploads (host/web/serve.py) against a real server on 127.0.0.1: a
plain name is kept in its folder, any name that could leave it is refused and writes
nothing anywhere, and /files/ and /scripts/ serve only what they should."""
import http.client
import os
import re
import subprocess
import sys
import tempfile
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'host', 'web', 'serve.py')


class UploadNames(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        root = self.scratch.name
        self.site = os.path.join(root, 'site')
        self.shots = os.path.join(root, 'shots')
        self.files = os.path.join(root, 'files')
        self.scripts = os.path.join(root, 'scripts')
        for folder in (self.site, self.scripts):
            os.makedirs(folder)
        with open(os.path.join(self.scripts, 'play.script'), 'w') as script:
            script.write('wait 1\n')
        with open(os.path.join(self.scripts, 'secret.txt'), 'w') as secret:
            secret.write('not a script\n')
        self.server = subprocess.Popen(
            [sys.executable, SERVE, '--root', self.site, '--port', '0', '--shots', self.shots,
             '--files', self.files, '--scripts', self.scripts], stdout=subprocess.PIPE, text=True)
        self.port = int(re.search(r':(\d+)/', self.server.stdout.readline()).group(1))

    def tearDown(self):
        self.server.kill()
        self.server.wait()
        self.server.stdout.close()
        self.scratch.cleanup()

    def request(self, method, path, body=None):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        connection.request(method, path, body=body)
        response = connection.getresponse()
        data = response.read()
        connection.close()
        return response.status, data

    def every_file_under_scratch(self):
        return sorted(os.path.relpath(os.path.join(folder, name), self.scratch.name)
                      for folder, _, names in os.walk(self.scratch.name) for name in names)

    def test_plain_names_are_kept_and_others_refused(self):
        cases = [
            ('/dev/shot/01_menu.png', 204, 'shots/01_menu.png'),
            ('/dev/file/Mossy%20Farm.png', 204, 'files/Mossy Farm.png'),
            ('/dev/file/ads.data', 204, 'files/ads.data'),
            ('/dev/shot/..%2Fescaped.png', 403, None),
            ('/dev/shot/%2E%2E%2F%2E%2E%2Fescaped.png', 403, None),
            ('/dev/file/sub%2Fname', 403, None),
            ('/dev/file/.hidden', 403, None),
            ('/dev/file/..', 403, None),
            ('/dev/file/', 403, None),
            ('/dev/file/name%00.png', 403, None),
            ('/dev/elsewhere/x', 404, None),
        ]
        before = set(self.every_file_under_scratch())
        for path, status, kept in cases:
            with self.subTest(path=path):
                self.assertEqual(self.request('POST', path, b'bytes')[0], status)
                if kept:
                    with open(os.path.join(self.scratch.name, kept), 'rb') as saved:
                        self.assertEqual(saved.read(), b'bytes')
        written = set(self.every_file_under_scratch()) - before
        self.assertEqual(written, {'shots/01_menu.png', 'files/Mossy Farm.png', 'files/ads.data'})

    def test_served_folders_give_only_their_own_files(self):
        self.request('POST', '/dev/file/ads.data', b'{}')
        cases = [
            ('/files/ads.data', 200, b'{}'),
            ('/files/..%2Fscripts%2Fplay.script', 404, None),
            ('/scripts/play.script', 200, b'wait 1\n'),
            ('/scripts/secret.txt', 404, None),
            ('/scripts/../site/x.script', 404, None),
        ]
        for path, status, body in cases:
            with self.subTest(path=path):
                answer_status, answer = self.request('GET', path)
                self.assertEqual(answer_status, status)
                if body is not None:
                    self.assertEqual(answer, body)


if __name__ == '__main__':
    unittest.main()
