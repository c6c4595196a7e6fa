#!/usr/bin/env python3
"""Writes SampleJson.txt, the configuration answer shipped with the game and used when no
cached answer exists, from the two tables beside this script. It refuses names the ad
service would not recognise, so the shipped defaults cannot silently turn into "no network".
Standard library only."""
import json
import os
import sys

SERVER_NETWORK_NAMES = ("iADS", "LEADBOLT", "PLAYHAVEN", "INMOBI", "HEYZAP", "CHARTBOOST",
                        "ADCOLONY", "ADMOB", "VUNGLE", "MOBIGIRL", "AIRPUSH")
PLACEMENT_TAGS = ("at_launch", "at_mid", "at_end")
AD_TYPES = ("Interstitial", "Banner", "Video")
# Icons are fetched from the publisher's icon server; the shipped answer names a host on the
# reserved .invalid domain, so offline and development runs fail the download at once and
# the game shows its bundled icons instead.
ICON_BASE_URL = "http://icons.plumcrest.invalid:81/cross-promo/"
MARKET_LINK = "market://details?id={}"


def rows(path, width):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != width:
                sys.exit(f"{path}:{number}: want {width} tab-separated fields")
            yield number, fields


def placements(path):
    by_tag = {tag: [] for tag in PLACEMENT_TAGS}
    for number, (tag, network, ad_type, priority) in rows(path, 4):
        if tag not in by_tag or network not in SERVER_NETWORK_NAMES or ad_type not in AD_TYPES:
            sys.exit(f"{path}:{number}: unknown tag, network or ad type")
        by_tag[tag].append({"adNetworkName": network, "adTypeTag": ad_type,
                            "priority": int(priority)})
    return [{"adPlacementTag": tag, "adPriorities": entries} for tag, entries in by_tag.items()]


def cross_promo(path):
    details = []
    for _, (priority, name, package, icon) in rows(path, 4):
        details.append({"priority": int(priority), "gameImpl": {
            "gameImplementationName": name,
            "icon": ICON_BASE_URL + icon,
            "link": MARKET_LINK.format(package),
            "gameImplementationKey": "",
            "packageName": package,
        }})
    return {"crossPromoDetails": details}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_sample_json.py RESOURCES_DIR")
    here = os.path.dirname(os.path.abspath(__file__))
    answer = {
        "crossPromoMode": False,
        "adPlacementPriorities": placements(os.path.join(here, "placements.tsv")),
        "crossPromo": cross_promo(os.path.join(here, "promoted_games.tsv")),
    }
    with open(os.path.join(sys.argv[1], "SampleJson.txt"), "w", encoding="utf-8") as out:
        json.dump(answer, out, indent=2, ensure_ascii=True)
        out.write("\n")


if __name__ == "__main__":
    main()
