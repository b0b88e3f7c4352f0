#!/usr/bin/env python3
"""The layer check: fails when an include goes against the folder order below, when the engine
layer includes a game header, or when game code includes SDL, Box2D, curl or SQLite directly
instead of going through platform/. It runs with the tests (ctest -R layering).

The order of the folders, lowest first. A folder may include its own headers and those of the
folders it lists in ALLOWED, nothing else:

  platform/   the engine: knows nothing of the game
  core/       saved state, catalogues, languages, the run's shared enums and results
  services/   the game's managers over the platform's service interfaces (analytics, social,
              game services, top scores); every screen reports to them, they know only core
  run/        the monkey, its input, ground and camera, and the signals a run sends upward
  world/      obstacles, enemies, pick-ups, ambient actors, backgrounds (they act on the monkey)
  play/       the play page, its boxes and end forms (they listen to the run)
  tutorial/   the mission pop-ups and the tutorial, shown over the play page
  menus/      the menu screens
  shop/       the shop, daily gift and spin, opened from the menus and the play page
  bot/        the autopilot: it reads the world and presses the play page's buttons
  app/        main(), the command line and the main loop: may include everything

Lower layers reach upward only through signals they own (run/RunSignals.h) that the upper layer
subscribes to, never by including the upper layer's headers.

WIRING lists the few files that put the game together and so may include any game folder; KNOWN
lists the upward includes still in the tree, each with its reason. A KNOWN entry that no longer
occurs fails the check too, so the list only shrinks.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")

BELOW = {
    "core": [],
    "services": ["core"],
    "run": ["services", "core"],
    "world": ["run", "services", "core"],
    "play": ["world", "run", "services", "core"],
    "tutorial": ["play", "world", "run", "services", "core"],
    "menus": ["play", "world", "run", "services", "core"],
    "shop": ["menus", "play", "world", "run", "services", "core"],
    "bot": ["tutorial", "play", "world", "run", "services", "core"],
}
GAME_DIRS = list(BELOW)
ALLOWED = {d: {d, "platform", *below} for d, below in BELOW.items()}
ALLOWED["app"] = {"app", "platform", *GAME_DIRS}

# Files that assemble the game from every folder (the component factory's registration lists and
# the launcher that sets a run up from the command line).
WIRING = {
    "play/GameComponents.cpp",
    "play/PlayComponents.cpp",
    "play/RunLauncher.cpp",
    "core/PersistentManagers.cpp",
}

# (file, included header): upward includes still to be removed.
KNOWN = {
    # The save reports its first-open and level events to analytics directly.
    ("core/DataManager.cpp", "services/FirebaseManager.h"),
    # The monkey reads whether its page is the tutorial's (its pagePlay field, set in the scene);
    # the item button and the portrait notice are the page's own widgets kept in run/.
    ("run/ButtonUseItem.cpp", "play/PagePlay.h"),
    ("run/PlayerController.cpp", "play/PagePlay.h"),
    ("run/PortraitNotice.cpp", "play/PagePlay.h"),
    # The monkey moves the chasing wave; the streamer parks enemies of a block.
    ("run/PlayerControllerPowerUps.cpp", "world/Enemy.h"),
    ("run/PlayerControllerRides.cpp", "world/Enemy.h"),
    ("run/WorldStreamer.cpp", "world/Enemy.h"),
    # Ambient actors read whether the page lets them spawn yet.
    ("world/ambient/AutoDuriandown.cpp", "play/PagePlay.h"),
    ("world/ambient/Elephants.cpp", "play/PagePlay.h"),
    ("world/ambient/ObjectRandom.cpp", "play/PagePlay.h"),
    # The page fills the mission pop-ups that sit over it.
    ("play/PagePlay.cpp", "tutorial/MissionEndGame.h"),
    ("play/PagePlay.cpp", "tutorial/PopupUnlockNewObject.h"),
    # The ad manager pays a watched video to the screen that asked for it (revive box, spins,
    # daily gift, menu and chapter balances); a completion callback per request would end these.
    ("services/AdMobManager.cpp", "menus/PageChapter.h"),
    ("services/AdMobManager.cpp", "menus/PageMenu.h"),
    ("services/AdMobManager.cpp", "play/BoxSaveMe.h"),
    ("services/AdMobManager.cpp", "play/PagePlay.h"),
    ("services/AdMobManager.cpp", "shop/PopupDailyReward.h"),
    ("services/AdMobManager.cpp", "shop/Spin.h"),
    # The purchase grant commits through the shop's one guarded save.
    ("services/Purchaser.cpp", "shop/ShopPurchase.h"),
    # Analytics reads the menu's and the ground's state for its user properties.
    ("services/FirebaseManager.cpp", "menus/PageMenu.h"),
    ("services/FirebaseManager.cpp", "run/GroundController.h"),
    # The service screens (consent, game-services boxes, more games, product buttons) are menu
    # screens built from the menus' widgets; they belong in an adapter layer above menus/.
    ("services/BoxConsent.cpp", "menus/SoundController.h"),
    ("services/BoxConsent.cpp", "menus/UIButton.h"),
    ("services/BoxGameAchievements.cpp", "menus/SoundController.h"),
    ("services/BoxGameAchievements.cpp", "menus/TemplateList.h"),
    ("services/BoxGameAchievements.cpp", "menus/UIButton.h"),
    ("services/BoxGameAchievements.cpp", "play/LocalText.h"),
    ("services/BoxGameLeaderboard.cpp", "menus/SoundController.h"),
    ("services/BoxGameLeaderboard.cpp", "menus/TemplateList.h"),
    ("services/BoxGameLeaderboard.cpp", "menus/UIButton.h"),
    ("services/BoxMoreGame.cpp", "menus/PageMenu.h"),
    ("services/BoxMoreGame.cpp", "menus/PageSetting.h"),
    ("services/BoxMoreGame.cpp", "menus/SoundController.h"),
    ("services/BoxMoreGame.cpp", "menus/TemplateList.h"),
    ("services/BoxMoreGame.cpp", "menus/UIButton.h"),
    ("services/ButtonIconGame.cpp", "menus/SoundController.h"),
    ("services/ButtonIconGame.cpp", "menus/UIButton.h"),
    ("services/ProductButton.cpp", "menus/SoundController.h"),
    # The menu opens its lucky spin; the page opens the tutorial's failure box over it.
    ("menus/PageMenu.cpp", "shop/Spin.h"),
    ("play/PagePlayTutorial.cpp", "tutorial/TutFail.h"),
}

VENDOR = re.compile(r'#\s*include\s*[<"](SDL|box2d/|curl/|sqlite3)')
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')


def sources(folder):
    d = root / folder
    return [f for f in sorted(d.rglob("*")) if f.suffix in (".h", ".cpp")] if d.is_dir() else []


problems = []
seen_known = set()
for f in sources("platform"):
    for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.search(line)
        if m and m.group(1).split("/")[0] in ALLOWED:
            problems.append(f"{f.relative_to(root)}:{n}: engine layer includes game header {m.group(1)}")
for d in [*GAME_DIRS, "app"]:
    for f in sources(d):
        rel = f.relative_to(root).as_posix()
        for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
            if d != "app" and VENDOR.search(line):
                problems.append(f"{rel}:{n}: game code includes a library header directly: {line.strip()}")
                continue
            m = INCLUDE.search(line)
            if not m:
                continue
            header = m.group(1)
            top = header.split("/")[0]
            if top not in ALLOWED and top != "platform":
                continue  # not a folder of ours (a local or generated header)
            if top in ALLOWED[d] or rel in WIRING:
                continue
            if (rel, header) in KNOWN:
                seen_known.add((rel, header))
                continue
            problems.append(f"{rel}:{n}: {d}/ may not include {header} ({top}/ is not below {d}/)")
for rel, header in sorted(KNOWN - seen_known):
    problems.append(f"{rel}: no longer includes {header}: drop it from KNOWN in scripts/check_layers.py")
for p in problems:
    print(p)
print(f"layering: {len(problems)} problem(s)")
sys.exit(1 if problems else 0)
