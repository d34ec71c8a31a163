#!/usr/bin/env python3
"""Records the window games of fuzz/corpus/replay again: a real window under Xvfb, tapped with
xdotool where the interface inspector (--ui-tree) shows its buttons, then checked with
`gridhold replay`. Run it from the repository's root after the content changed:

    python3 scripts/record-window-games.py build/release/src/app/gridhold

Needs Xvfb and xdotool (Debian packages xvfb, xdotool).
"""
import json
import os
import subprocess
import sys
import tempfile
import time

CORPUS = 'fuzz/corpus/replay'


class WindowGame:
    def __init__(self, gridhold, display, language, record, folder):
        self.env = dict(os.environ, DISPLAY=display)
        self.tree = record + '.tree.json'
        self.process = subprocess.Popen(
            [gridhold, '--level', 'Level_01_Alliance', '--language', language, '--record', record, '--ui-tree', self.tree],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def buttons(self):
        for _ in range(100):
            try:
                with open(self.tree) as stream:
                    elements = json.load(stream)['elements']
                return [e for e in elements if e['visible'] and e['interactable'] and e['kind'] == 'Button']
            except (OSError, ValueError):
                time.sleep(0.1)
        raise SystemExit(f'the game on {self.env["DISPLAY"]} wrote no interface tree (its status: {self.process.poll()})')

    def button(self, ending, seconds=3.0):
        # The inspector writes at most every 100 ms: give a menu a moment to show.
        for _ in range(int(seconds * 10)):
            found = [e for e in self.buttons() if e['path'].endswith(ending)]
            if found:
                return found[0]['rect']
            time.sleep(0.1)
        raise SystemExit(f'no button {ending} on screen, only ' + ', '.join(e['path'] for e in self.buttons()))

    def tap(self, x, y, wait=1.5):
        subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', '1'], env=self.env, check=True)
        time.sleep(wait)

    def tap_middle(self, rect, wait=1.5):
        x, y, w, h = rect
        self.tap(x + w // 2, y + h // 2, wait)

    def continue_after_pause(self):
        # Just inside the left edge of Continue, the first of three buttons as wide as the widest
        # caption in a centred row: that edge moves by one and a half times any change of width.
        self.tap_middle(self.button('Buttons/Settings'))
        x, y, w, h = self.button('PauseMenuScreen/Backdrop/Panel/Continue')
        self.tap(x + 2, y + h // 2, 4.0)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def pause_in_russian(game):
    time.sleep(4.0)
    game.continue_after_pause()


def two_towers(game):
    # The first enemy's card, closed just inside the left edge of its Continue.
    time.sleep(3.0)
    x, y, w, h = game.button('NewEnemyMenuScreen/Backdrop/Panel/Continue', seconds=10.0)
    game.tap(x + 3, y + h // 2)
    for cell in [(544, 392), (736, 520)]:
        game.tap(*cell)
        game.tap_middle(game.button('PlaceTower/Tower_gun'))
    time.sleep(3.0)
    game.continue_after_pause()


def main():
    gridhold = os.path.abspath(sys.argv[1])
    games = [('window-pause-ru.json', 'ru', pause_in_russian), ('window-two-towers.json', 'en', two_towers)]
    with tempfile.TemporaryDirectory() as folder:
        read, write = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x720x24'], pass_fds=[write],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        display = ':' + os.read(read, 16).decode().strip()
        os.close(read)
        try:
            for name, language, play in games:
                record = os.path.join(folder, name)
                game = WindowGame(gridhold, display, language, record, folder)
                try:
                    play(game)
                finally:
                    game.close()
                subprocess.run([gridhold, 'replay', record], check=True)
                os.replace(record, os.path.join(CORPUS, name))
        finally:
            xvfb.terminate()
            xvfb.wait(timeout=30)


if __name__ == '__main__':
    main()
