#!/usr/bin/env python3
"""Checks the file-manager actions in resources/desktop.

Parses the service menus (*.desktop of Type=Service) and the Nemo actions
(*.nemo_action) as key files, checks the keys their file managers need, and
runs each action's command line with its placeholder replaced by names, the
program replaced by PROGRAM: the program must get the names as they are,
one argument each, after the action's own options.

    scripts/check-file-actions.py [PROGRAM]

The arguments are taken by a stand-in that prints them; with PROGRAM (the
built program), the action's options must be ones its usage names.
"""
import configparser
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DESKTOP = os.path.join(HERE, "..", "resources", "desktop")
SERVICE_MENUS = ["vellumix-compute.desktop", "vellumix-verify.desktop"]
NEMO_ACTIONS = ["vellumix-compute.nemo_action", "vellumix-verify.nemo_action"]
# The validator knows MimeType and Actions for applications only, yet a
# service menu is a service with both: those two rules alone don't hold.
ALLOWED_VALIDATOR_ERRORS = [
    'key "MimeType" is present in group "Desktop Entry", but the type is "Service"',
    'key "Actions" is present in group "Desktop Entry", but the type is "Service"',
]
NAMES = ["plain.txt", "with blank.md5", "日本語 dir", "quote's \"both\".sfv"]


def fail(message):
    print("check-file-actions: " + message)
    sys.exit(1)


def read_key_file(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=("=",))
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser


def exec_lines_of_service_menu(path):
    menu = read_key_file(path)
    entry = menu["Desktop Entry"]
    if entry.get("Type") != "Service":
        fail(path + ": Type is not Service")
    if "KonqPopupMenu/Plugin" not in entry.get("X-KDE-ServiceTypes", "").split(","):
        fail(path + ": X-KDE-ServiceTypes lacks KonqPopupMenu/Plugin")
    if not entry.get("MimeType"):
        fail(path + ": no MimeType")
    actions = [a for a in entry.get("Actions", "").split(";") if a]
    if not actions:
        fail(path + ": no Actions")
    lines = []
    for action in actions:
        group = menu["Desktop Action " + action]
        if not group.get("Name") or not group.get("Exec"):
            fail(path + ": action " + action + " lacks Name or Exec")
        lines.append(group["Exec"])
    result = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    for line in (result.stdout + result.stderr).splitlines():
        if not any(allowed in line for allowed in ALLOWED_VALIDATOR_ERRORS):
            fail("desktop-file-validate: " + line)
    return lines


def exec_lines_of_nemo_action(path):
    action = read_key_file(path)["Nemo Action"]
    for key in ("Name", "Exec", "Selection"):
        if not action.get(key):
            fail(path + ": no " + key)
    if not action.get("Extensions") and not action.get("Mimetypes"):
        fail(path + ": neither Extensions nor Mimetypes")
    return [action["Exec"]]


def expand(exec_line, program, names):
    """The arguments the file manager starts: %F (or %U) becomes the names,
    one argument each."""
    words = shlex.split(exec_line)
    if words[0] != "vellumix":
        fail(exec_line + ": does not start vellumix")
    placeholders = [w for w in words if w in ("%F", "%U", "%f", "%u")]
    if len(placeholders) != 1 or placeholders[0] not in ("%F", "%U"):
        fail(exec_line + ": no %F or %U for the chosen files")
    args = [program]
    for word in words[1:]:
        args.extend(names if word in ("%F", "%U") else [word])
    return args, [w for w in words[1:] if w.startswith("-")]


def main():
    work = tempfile.mkdtemp()
    stand_in = os.path.join(work, "vellumix")
    with open(stand_in, "w") as f:
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done\n")
    os.chmod(stand_in, 0o755)
    program = sys.argv[1] if len(sys.argv) > 1 else None

    lines = []
    for name in SERVICE_MENUS:
        lines += exec_lines_of_service_menu(os.path.join(DESKTOP, name))
    for name in NEMO_ACTIONS:
        lines += exec_lines_of_nemo_action(os.path.join(DESKTOP, name))
    for line in lines:
        args, options = expand(line, stand_in, NAMES)
        got = subprocess.run(args, capture_output=True, check=True).stdout.decode().split("\0")[:-1]
        if got != options + NAMES:
            fail(line + ": the program gets " + repr(got))
        if program:
            # The program knows the options: its usage names them.
            usage = subprocess.run([program, "--help"], capture_output=True, text=True,
                                   env=dict(os.environ, DISPLAY="")).stdout
            for option in options:
                if option + " " not in usage and option + "\t" not in usage:
                    fail(line + ": the program's usage names no " + option)
    print("%d file-manager actions checked" % len(lines))


if __name__ == "__main__":
    main()
