#!/usr/bin/env python3
"""Writes the window fuzzer's seed corpus: realistic sessions in the action-script layout of
ActionScript.h, and sessions of the mounting planner in the layout of PlannerScript.h, one file
each in fuzz/corpus/. List picks are indexes into the sorted lists the session itself fills (the
catalogue sorts the models by their text)."""

from pathlib import Path

# Input boxes in the order of FrmMain::entryFields().
BOXES = ["Txt_ang_f", "Txt_ang_L", "TxtWandL_W", "TxtWandL_H", "TxtWandL_L", "Txt_L_f",
         "Txt_L_W", "Txt_L_H", "Txtillumination_M0", "Txt_F0", "Txt_F1"]

CAMERA_LIST, LENS_LIST = 0, 1
OUT_OF_RANGE, NO_ITEM = 0xF0, 0xFF


def box(name):
    return BOXES.index(name)


def word(value):
    return [value & 0xFF, value >> 8]


def type_text(name, keys):
    return [b for key in keys for b in (0, box(name), ord(key))]


def type_code(name, code):
    return [1, box(name), *word(code & 0xFFFF)]


def backspace(name):
    return [2, box(name)]


def delete(name):
    return [3, box(name)]


def paste_bytes(name, data):
    return [4, box(name), len(data), *data]


def paste_units(name, units):
    return [5, box(name), len(units), *(b for unit in units for b in word(unit))]


def paste_run(name, count, unit):
    return [6, box(name), *word(count), ord(unit)]


def toolkit_edit(name, text, caret):
    return [7, box(name), caret, len(text), *text.encode("ascii")]


def select(name, start, length):
    return [8, box(name), start, length]


def focus(name):
    return [9, box(name)]


def click_option(index):
    return [10, index]


def click_item(list_, pick):
    return [11, list_, pick]


def toggle_check_box():
    return [12]


SESSIONS = {
    # "Fixed Camera(BOX)", "KT-B610" (item 5 of 22), its lens "KT-VZ31/8S" (item 4 of the nine
    # lenses of sensor type 3), then 10 m typed as the distance of the angle calculator.
    "typical_road": [
        *click_option(0), *click_item(CAMERA_LIST, 5), *click_item(LENS_LIST, 4),
        *focus("Txt_ang_L"), *type_text("Txt_ang_L", "10"),
    ],
    # "KT-N510" (item 14 of the box cameras) always gets the fixed lens "KT-VZ32/6".
    "fixed_lens_camera": [*click_option(0), *click_item(CAMERA_LIST, 14)],
    # "KT-D260" (item 3 of the dome cameras) puts the range 2.8 to 10.0 in force: 50 brings the
    # MAX message, and 1 typed into the emptied box the MIN message.
    "focal_range_messages": [
        *click_option(1), *click_item(CAMERA_LIST, 3),
        *focus("Txt_L_f"), *type_text("Txt_L_f", "50"),
        *select("Txt_L_f", 0, 3), *delete("Txt_L_f"), *type_text("Txt_L_f", "1"),
    ],
    # Nothing selected: W 4 and L 10 in the focal-length frame, f 8 and W 2 in the distance frame.
    "four_to_three": [
        *type_text("TxtWandL_W", "4"), *type_text("TxtWandL_L", "10"),
        *type_text("Txt_L_f", "8"), *type_text("Txt_L_W", "2"),
    ],
    # M0 1 lux at F1.4, wanted at F2.
    "illumination": [
        *type_text("Txtillumination_M0", "1"), *type_text("Txt_F0", "1.4"),
        *type_text("Txt_F1", "2"),
    ],
    # What no key can bring, after "KT-P120A" has filled the boxes: pastes over the whole text
    # (long, binary, non-ASCII, empty, a lone point), toolkit edits, codes beyond ASCII and clicks
    # beyond the lists, around a selection that is cleared again.
    "hostile_input": [
        *click_option(2), *click_item(CAMERA_LIST, 0),
        *paste_run("Txt_L_H", 4096, "9"),
        *focus("Txtillumination_M0"), *paste_bytes("Txtillumination_M0", b"0.000123456"),
        *focus("Txt_F0"), *paste_bytes("Txt_F0", b""),
        *focus("Txt_ang_f"), *paste_bytes("Txt_ang_f", b"."),
        *paste_bytes("TxtWandL_L", bytes([0x00, 0xFF, 0x2E, 0x0D, 0x0A, 0x7F])),
        *paste_units("Txt_F1", [0xFF11, 0xD83D, 0x0660, 0x002E]),
        *toolkit_edit("Txt_ang_L", "12.5.7", 200),
        *type_code("TxtWandL_W", -1), *type_code("TxtWandL_H", 0x0039),
        *select("TxtWandL_H", 0, 255), *backspace("TxtWandL_H"),
        *click_item(CAMERA_LIST, NO_ITEM), *click_item(LENS_LIST, OUT_OF_RANGE + 3),
        *toggle_check_box(), *toggle_check_box(),
    ],
}

# The planner's line edits in the order of MountingPlanner::entries().
PLANNER_BOXES = ["TxtSensorWidth", "TxtSensorHeight", "TxtPixels", "TxtFocalLength",
                 "TxtCameraHeight", "TxtTargetHeight", "TxtTargetDistance", "TxtTilt"]
CHOSEN_CAMERA, OWN_CAMERA = 0, 1
AXIS_ON_TARGET, TYPED_TILT = 0, 1
IEC_2025, EN_2015 = 0, 1


def planner_put(name, text):
    return [0, PLANNER_BOXES.index(name), len(text), *text.encode("ascii")]


def planner_type(name, keys):
    return [b for key in keys for b in (1, PLANNER_BOXES.index(name), ord(key))]


def planner_backspace(name):
    return [2, PLANNER_BOXES.index(name)]


def in_main_window(actions):
    return [7, len(actions), *actions]


def planner_undo(name):
    return [12, PLANNER_BOXES.index(name)]


def planner_redo(name):
    return [13, PLANNER_BOXES.index(name)]


def main_window_undo(name):
    return [14, 2 * box(name)]


def main_window_redo(name):
    return [14, 2 * box(name) + 1]


def copy_sheets(mark):
    return [15, mark]


POINT, COMMA = 0, 1


PLANNER_SESSIONS = {
    # The camera and lens of the typical road, then the worked examples: 8 mm with the axis on a
    # face 6 m away, and a 10° tilt onto the ground 10 m away from 3 m at 3.8 mm.
    "planner_worked_examples": [
        *in_main_window([*click_option(0), *click_item(CAMERA_LIST, 5),
                         *click_item(LENS_LIST, 4)]),
        *planner_put("TxtFocalLength", "8.0"), *[5, EN_2015], *[5, IEC_2025],
        *planner_put("TxtFocalLength", "3.8"), *planner_put("TxtCameraHeight", "3.0"),
        *planner_put("TxtTargetHeight", "0"), *planner_put("TxtTargetDistance", "10.0"),
        *[4, TYPED_TILT], *planner_put("TxtTilt", "10"),
    ],
    # Limits, zeros, looking straight down, a target above the camera, an own camera, keys the
    # boxes refuse, and the selection cleared while the planner follows it.
    "planner_hostile_input": [
        *[3, OWN_CAMERA], *planner_put("TxtPixels", "100001"), *planner_type("TxtPixels", "x."),
        *planner_put("TxtSensorWidth", "0.00001"), *planner_put("TxtFocalLength", "1500"),
        *[4, TYPED_TILT], *planner_put("TxtTilt", "90"), *planner_put("TxtTargetDistance", "0.0001"),
        *planner_put("TxtTilt", "0"), *planner_put("TxtTargetHeight", "99.9999"),
        *planner_put("TxtCameraHeight", "100"), *planner_backspace("TxtCameraHeight"),
        *planner_put("TxtTargetDistance", "9999999"), *[6],
        *in_main_window([*click_option(2), *click_item(CAMERA_LIST, 0), *toggle_check_box()]),
        *[8], *in_main_window([*toggle_check_box(), *click_option(1), *click_item(CAMERA_LIST, 3)]),
        *[6],
    ],
    # The planner's own camera at a typed tilt of 90° on the face 6 m away: outside the view, yet
    # it once promised a density, a level and pixels on it.
    "planner_target_out_of_view": [*[4, TYPED_TILT], *planner_put("TxtTilt", "90")],
    # f 2.8 on the face 3.5 m away: Validate once read "1.1 to 1.0 m", a stretch ending before it
    # starts.
    "planner_short_stretch": [
        *planner_put("TxtFocalLength", "2.8"), *planner_put("TxtTargetDistance", "3.5"),
    ],
    # The top of the view a ten-thousandth of a degree below the horizon: the far edge once read
    # millions of metres.
    "planner_beyond_horizon": [*[4, TYPED_TILT], *planner_put("TxtTilt", "24.2278")],
    # Keys typed and taken back in the planner's and the window's boxes, then both copies.
    "planner_undo_and_copy": [
        *planner_type("TxtCameraHeight", "\b\b\b5.5"), *planner_undo("TxtCameraHeight"),
        *planner_undo("TxtCameraHeight"), *planner_redo("TxtCameraHeight"),
        *in_main_window(type_text("Txt_ang_f", "8")), *main_window_undo("Txt_ang_f"),
        *main_window_redo("Txt_ang_f"), *copy_sheets(POINT), *copy_sheets(COMMA),
    ],
    # A finding of a longer run, kept as it was found: the tilt taken from the planner drew a
    # band of Characterise over less than 2 cm of ground, which left the ground line.
    "planner_band_under_two_centimetres": [
        0x02, 0x39, 0x39, 0x70, 0x02, 0x33, 0x33, 0x31, 0x33, 0x38, 0xFB, 0x33,
    ],
    # Texts the window's boxes hold on the way to a number, pasted, then both copies: "Copy all"
    # once wrote "2.8e" into a number cell of its sheet.
    "planner_copy_after_an_exponent": [
        *in_main_window([*paste_bytes("Txt_ang_f", b"2.8e"),
                         *paste_bytes("TxtWandL_L", b"0.000e")]),
        *copy_sheets(POINT), *copy_sheets(COMMA),
    ],
}


def main():
    corpus = Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, actions in {**SESSIONS, **PLANNER_SESSIONS}.items():
        (corpus / f"{name}.bin").write_bytes(bytes(actions))


if __name__ == "__main__":
    main()
