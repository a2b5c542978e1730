#!/usr/bin/env bash
# The pointer buttons the editor knows, the readout's hit area, the Alt
# keys and the file-drag answers on the real window (the same checks run
# on dotora.exe under Wine).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/input_fidelity.sh"
PEER=${2:?usage: test_input_fidelity.sh dotora x11_peer}
start_display
start_editor
check_input_fidelity "$PEER" png
echo PASS
