#!/usr/bin/env python3
"""Scene mock-ups for checking that the pictures compose: each scene lists
pictures by the boxes the scenes give them (engine coordinates, origin
bottom-left, 1024 x 768) and is rendered to build/art/mockups/."""

import os
import subprocess
import sys

from contact_sheet import data_uri
from generate import OUT_DIR, ROOT

MOCK_DIR = os.path.join(ROOT, "build", "art", "mockups")
W, H = 1024, 768
CHROME = [("BaseScene/button_camera.png", "c", 819, 614, 66, 66),
          ("BaseScene/button_menu.png", "c", 888, 614, 66, 66),
          ("BaseScene/button_back.png", "c", 143, 77, 90, 90),
          ("BaseScene/button_next.png", "c", 886, 77, 90, 90)]
BANNER = [("#banner", "b", 0, 691, 1024, 77)] + [
    ("CrossPromoX/cpx_icon_%s.png" % g, "c", x, 731, 64, 64)
    for g, x in (("pipkinpets", 102), ("mossyfarm", 327), ("bloopsea", 553), ("trundletrain", 778))]

# (picture, mode, x, y, w, h): mode "b" = box from its lower-left corner,
# "c" = centred on (x, y).
SCENES = {
    "kitchen": [
        ("Grid/Wallpapers/wallpaper_4.png", "b", 0, 108, 1024, 660),
        ("1_DecorationScene/bg_decoration.png", "b", 0, 0, 1024, 768),
        ("Grid/Frame/frame_6.png", "b", 99, 509, 120, 150),
        ("Grid/Windows/window_3.png", "b", 228, 423, 200, 230),
        ("Grid/Cupboards/cupboard_7.png", "b", 72, 97, 880, 220),
        ("Grid/Utencils/utencil_1.png", "b", 218, 317, 118, 118),
        ("Grid/Utencils/utencil_8.png", "b", 318, 317, 118, 118),
        ("Grid/Oven/oven_2.png", "b", 477, 97, 240, 344),
    ] + [("Grid/Buttons/button_%s.png" % k, "c", x, 81, 100, 100) for k, x in
         (("cupbaord", 256), ("frame", 361), ("oven", 466), ("utencil", 571), ("wallpaper", 676),
          ("window", 781))] + CHROME + BANNER,
    "end_juice": [
        ("Grid/Wallpapers/wallpaper_1.png", "b", 0, 108, 1024, 660),
        ("1_DecorationScene/bg_decoration.png", "b", 0, 0, 1024, 768),
        ("Grid/Frame/frame_3.png", "b", 99, 509, 120, 150),
        ("Grid/Windows/window_1.png", "b", 228, 423, 200, 230),
        ("Grid/Cupboards/cupboard_3.png", "b", 72, 97, 880, 220),
        ("Grid/Utencils/utencil_4.png", "b", 218, 317, 118, 118),
        ("Grid/Oven/oven_5.png", "b", 477, 97, 240, 344),
        ("10_EndGameScene/table.png", "b", 243, 0, 640, 120),
        ("9_NoodlesBowlScene/shadow.png", "c", 563, 112, 160, 40),
        ("7_JuicePouringScene/glass_3.png", "b", 458, 110, 210, 410),
        ("7_JuicePouringScene/juice.png", "c", 588, 309, 128, 330),
        ("10_EndGameScene/frame.png", "b", 0, 0, 1229, 768),
    ],
    "end_noodles": [
        ("Grid/Wallpapers/wallpaper_9.png", "b", 0, 108, 1024, 660),
        ("1_DecorationScene/bg_decoration.png", "b", 0, 0, 1024, 768),
        ("Grid/Frame/frame_8.png", "b", 99, 509, 120, 150),
        ("Grid/Windows/window_8.png", "b", 228, 423, 200, 230),
        ("Grid/Cupboards/cupboard_5.png", "b", 72, 97, 880, 220),
        ("Grid/Utencils/utencil_15.png", "b", 218, 317, 118, 118),
        ("Grid/Utencils/utencil_20.png", "b", 318, 317, 118, 118),
        ("Grid/Oven/oven_8.png", "b", 477, 97, 240, 344),
        ("10_EndGameScene/table.png", "b", 243, 0, 640, 120),
        ("9_NoodlesBowlScene/bowl_3_back.png", "b", 403, 92, 320, 200),
        ("9_NoodlesBowlScene/bowl_noodles.png", "b", 421, 197, 285, 190),
        ("9_NoodlesBowlScene/bowl_3.png", "b", 403, 92, 320, 200),
        ("10_EndGameScene/frame.png", "b", 0, 0, 1229, 768),
    ],
    "picker": [
        ("Grid/Wallpapers/wallpaper_default.png", "b", 0, 108, 1024, 660),
        ("1_DecorationScene/bg_decoration.png", "b", 0, 0, 1024, 768),
        ("Grid/Cupboards/cupboard_default.png", "b", 72, 97, 880, 220),
        ("Grid/Oven/oven_default.png", "b", 477, 97, 240, 344),
        ("Grid/grid_background.png", "b", 232, 96, 560, 576),
        ("Grid/cross.png", "c", 736, 643, 80, 79),
    ] + [("Grid/grid_item_box.png", "c", x, y, 130, 94) for y in (469, 338, 208) for x in (355, 513, 671)]
      + [("Grid/Oven/oven_%d_grid.png" % (1 + i + 3 * j), "c", x, y, 70, 90)
         for j, y in enumerate((469, 338, 208)) for i, x in enumerate((355, 513, 671))] + CHROME + BANNER,
    "main_menu": [
        ("0_MainMenu/main_background.png", "b", 0, 0, 1024, 768),
        ("0_MainMenu/title.png", "b", 466, 406, 440, 250),
        ("0_MainMenu/menu_icon_play.png", "b", 576, 120, 220, 220),
        ("0_MainMenu/menu_icon_morefun.png", "b", 417, 48, 150, 150),
        ("0_MainMenu/button_feedback.png", "b", 324, 503, 130, 130),
        ("PelkoParentalControls/ppx_showBtn.png", "b", 150, 22, 140, 49),
    ],
    "selection": [
        ("2_GameSelection/bg_selection.png", "b", 0, 0, 1024, 768),
        ("2_GameSelection/btn_juice.png", "c", 256, 369, 244, 280),
        ("2_GameSelection/button_frame.png", "c", 512, 369, 244, 280),
        ("2_GameSelection/btn_cake.png", "c", 768, 369, 244, 280),
    ] + CHROME + BANNER,
    "cake_batter": [
        ("3_CakeMakingScene/bg_cake_making.png", "b", 0, 0, 1024, 768),
        ("9_NoodlesBowlScene/shadow.png", "c", 323, 46, 160, 40),
        ("3_CakeMakingScene/ingredients_cooking/butter_bowl.png", "b", 437, 180, 150, 64),
        ("3_CakeMakingScene/ingredients_cooking/butter.png", "b", 452, 185, 120, 90),
        ("3_CakeMakingScene/bowl_ingredients/bow_top.png", "b", 193, 185, 260, 44),
        ("3_CakeMakingScene/bowl_ingredients/bowl.png", "b", 193, 42, 260, 170),
        ("3_CakeMakingScene/ingredients_cooking/eggs.png", "b", 494, 42, 200, 100),
        ("3_CakeMakingScene/ingredients_cooking/egg1.png", "c", 461, 54 + 42, 66, 84),
        ("3_CakeMakingScene/ingredients_cooking/egg2.png", "c", 512, 54 + 42, 66, 84),
        ("9_NoodlesBowlScene/shadow.png", "c", 645, 148, 136, 34),
        ("3_CakeMakingScene/ingredients_cooking/milk.png", "b", 595, 145, 100, 124),
        ("3_CakeMakingScene/ingredients_cooking/flour.png", "b", 739, 170, 120, 120),
        ("3_CakeMakingScene/ingredients_cooking/spoon_flour.png", "c", 823, 277, 120, 100),
        ("9_NoodlesBowlScene/shadow.png", "c", 748, 36, 136, 34),
        ("3_CakeMakingScene/ingredients_cooking/honey.png", "b", 693, 32, 110, 120),
        ("BaseScene/pointing_arrow.png", "c", 645, 309, 64, 80),
    ] + CHROME + BANNER,
    "baking": [
        ("4_BakingScene/bg_baking.png", "b", 0, 0, 1024, 768),
        ("4_BakingScene/oven.png", "b", 476, 83, 420, 480),
        ("4_BakingScene/bowl_top.png", "b", 193, -73, 260, 300),
        ("4_BakingScene/cake.png", "b", 208, 56, 230, 170),
        ("4_BakingScene/bowl.png", "b", 193, 61, 260, 152),
        ("9_NoodlesBowlScene/shadow.png", "c", 323, 46, 160, 40),
    ] + CHROME + BANNER,
    "cake_decoration": [
        ("5_CakeDecoration/bg_cake_decoration.png", "b", 0, 0, 1024, 768),
        ("5_CakeDecoration/table.png", "b", 163, 67, 320, 250),
        ("5_CakeDecoration/cake.png", "b", 203, 315, 240, 170),
        ("5_CakeDecoration/cake_topping.png", "b", 200, 380, 246, 156),
        ("5_CakeDecoration/bottle.png", "b", 582, 187, 86, 180),
        ("5_CakeDecoration/plate.png", "c", 563, 92, 180, 110),
        ("5_CakeDecoration/plate.png", "c", 768, 154, 180, 110),
    ] + [("5_CakeDecoration/fruit/fruit_%d.png" % n, "c", 530 + (n % 3) * 30, 90 + (n // 3) * 22, 96, 96)
         for n in range(1, 7)]
      + [("5_CakeDecoration/candies/candy_%d.png" % n, "c", 735 + (n % 3) * 28, 150 + (n // 3) * 16, 90, 90)
         for n in range(1, 10)] + CHROME + BANNER,
    "juice_making": [
        ("6_JuiceMaking/bg_juice.png", "b", 0, 0, 1024, 768),
        ("6_JuiceMaking/strawberry/basket.png", "c", 369, 92, 200, 110),
        ("6_JuiceMaking/strawberry/strawberry.png", "b", 298, 101, 120, 90),
        ("9_NoodlesBowlScene/shadow.png", "c", 256, 160, 136, 34),
        ("6_JuiceMaking/jug.png", "b", 181, 158, 150, 190),
        ("6_JuiceMaking/ice/ice_bowl.png", "c", 502, 230, 170, 90),
        ("6_JuiceMaking/ice/ice.png", "c", 512, 284, 130, 90),
        ("6_JuiceMaking/machine/machine.png", "b", 592, 127, 250, 360),
        ("6_JuiceMaking/jug_ingredients/water.png", "c", 692, 336 - 48, 170, 96),
        ("6_JuiceMaking/machine/jug_cap.png", "b", 617, 469, 150, 24),
        ("6_JuiceMaking/machine/button_off.png", "c", 692, 228, 150, 90),
    ] + CHROME + BANNER,
    "juice_pouring": [
        ("7_JuicePouringScene/bg_pouring.png", "b", 0, 0, 1024, 768),
        ("9_NoodlesBowlScene/shadow.png", "c", 312, 112, 160, 40),
        ("7_JuicePouringScene/default.png", "b", 182, 110, 210, 410),
        ("7_JuicePouringScene/glass_1.png", "c", 517, 346, 147, 287),
        ("7_JuicePouringScene/glass_3.png", "c", 789, 346, 147, 287),
        ("7_JuicePouringScene/glass_2.png", "c", 655, 184, 147, 287),
        ("6_JuiceMaking/jug_juice.png", "b", 99, 483, 170, 170),
    ] + CHROME + BANNER,
    "noodle_making": [
        ("8_NoodelMakerScene/bg_noodle.png", "b", 0, 0, 1024, 768),
        ("8_NoodelMakerScene/fire_1.png", "c", 307, 131, 230, 120),
        ("8_NoodelMakerScene/bowl.png", "b", 157, 110, 300, 240),
        ("8_NoodelMakerScene/bowl_water.png", "c", 307, 230, 240, 84),
        ("8_NoodelMakerScene/noodles.png", "c", 599, 246 + 63, 150, 220),
        ("8_NoodelMakerScene/noodle_pot.png", "c", 599, 246, 180, 170),
        ("8_NoodelMakerScene/salad_plate.png", "b", 525, 42, 240, 100),
        ("8_NoodelMakerScene/salad_1.png", "c", 600, 95, 80, 70),
        ("8_NoodelMakerScene/salad_2.png", "c", 640, 80, 80, 70),
        ("8_NoodelMakerScene/salad_3.png", "c", 666, 85, 100, 90),
        ("9_NoodlesBowlScene/shadow.png", "c", 788, 170, 160, 40),
        ("8_NoodelMakerScene/pepper.png", "b", 692, 165, 90, 116),
        ("8_NoodelMakerScene/salt.png", "b", 795, 165, 90, 116),
    ] + CHROME + BANNER,
    "noodle_bowl": [
        ("9_NoodlesBowlScene/bg_bowl_selection.png", "b", 0, 0, 1024, 768),
        ("9_NoodlesBowlScene/shadow.png", "c", 302, 115, 160, 40),
        ("9_NoodlesBowlScene/bowl_default_back.png", "b", 142, 98, 320, 200),
        ("9_NoodlesBowlScene/bowl_noodles.png", "b", 160, 197, 285, 190),
        ("9_NoodlesBowlScene/bowl_default.png", "b", 142, 92, 320, 200),
        ("9_NoodlesBowlScene/bowl_1_grid.png", "c", 563, 215, 168, 112),
        ("9_NoodlesBowlScene/bowl_3_grid.png", "c", 799, 215, 168, 112),
        ("9_NoodlesBowlScene/bowl_2_grid.png", "c", 676, 92, 168, 112),
    ] + CHROME + BANNER,
}


def render(name, items):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><rect width="100%%" height="100%%" fill="#888"/>' % (W, H)]
    for rel, mode, x, y, w, h in items:
        if mode == "c":
            x, y = x - w / 2.0, y - h / 2.0
        top = H - y - h
        if rel == "#banner":
            out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#000"/>' % (x, top, w, h))
            continue
        out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
                   'xlink:href="%s"/>' % (x, top, w, h, data_uri(os.path.join(OUT_DIR, rel))))
    out.append("</svg>")
    os.makedirs(MOCK_DIR, exist_ok=True)
    svg_path = os.path.join(MOCK_DIR, name + ".svg")
    open(svg_path, "w").write("".join(out))
    subprocess.run(["rsvg-convert", "-o", os.path.join(MOCK_DIR, name + ".png"), svg_path], check=True)
    print(os.path.join(MOCK_DIR, name + ".png"))


if __name__ == "__main__":
    for scene, items in SCENES.items():
        if len(sys.argv) < 2 or scene in sys.argv[1:]:
            render(scene, items)
