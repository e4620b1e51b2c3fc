# The game's pictures and sounds, the colour key they are drawn under and the
# characters its texts use: the one list, from which the build generates the
# catalogue's code (present/asset_files.h, present/asset_catalogue.cpp), the
# files the asset generator must make and the web build's glyph atlas.

# In loading order, three words an asset: the handle it loads into, its file in
# the data folder, its kind. A handle named more than once is an array,
# indexed in the order given.
set(GAME_ASSETS
  thiefImage        D.png                          Image
  caughtThiefImage  D2.png                         Image
  officerImage      K.png                          Image
  screenImages      3.png                          Image
  screenImages      2.png                          Image
  screenImages      1.png                          Image
  screenImages      GO.png                         Image
  screenImages      title.png                      Image
  musicSound        noname2_Splendid_mavuto_n.ogg  Sound
  crashSounds       bonecrush4.ogg                 Sound
  crashSounds       bonecrush5.ogg                 Sound
  crashSounds       hit_axe2.ogg                   Sound
  crashSounds       hit_axe3.ogg                   Sound
  cueSounds         pi.wav                         Sound
  cueSounds         pon.wav                        Sound
  cueSounds         pit.wav                        Sound
)

# Red, green and blue of the colour that is see-through in every picture.
set(GAME_COLOR_KEY 255 0 255)

# The one size of the game's texts, in pixels.
set(GAME_TEXT_SIZE 40)

# Every character the game's texts use besides printable ASCII, which the
# glyph atlas always holds (tests/present/game_text_test.cpp checks the texts).
set(GAME_TEXT_CHARACTERS "全滅時間：分秒残り人←→　警察と泥棒の数の設定決定一時停止×—")
