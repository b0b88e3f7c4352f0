/*
 * Exercises audio playback from clip loading to the SDL mixer channels, using short sound files
 * synthesized in memory. The fixture writes those files to a temporary directory, points the asset
 * roots there and starts an engine, so the tests need no recorded assets. Sources started by a
 * test become voices in the audio system; stepping the engine moves their clocks, and the tests
 * read the result back through Playing, Voices and Find. Two tests also open a device on SDL's
 * dummy driver and compare the mixer's channels with that state; the others run without a device.
 * A log sink collects error lines so that failures can be counted.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

using namespace vp;
namespace fs = std::filesystem;

namespace {

// Appends the low byte first whatever the host's byte order, as both WAV and Ogg store their
// numbers: 8000 (0x1F40) becomes 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}

// A mono 16-bit PCM WAV of `seconds` of a tone (a quiet one by default).
std::string Wav(double seconds, int rate = 8000, double amplitude = 1000) {
  // Rounding keeps a product that lands just under a whole number from losing a frame; 0.1 s at
  // 8000 Hz gives 800 frames.
  uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
  std::string s = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of
  // the data header make 36, plus two bytes a frame. A 0.5 s clip has 4000 frames, so 8036.
  Put32(s, 36 + frames * 2);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, static_cast<uint32_t>(rate));
  // Bytes per second: one channel of two-byte samples. It has to agree with the block size of 2
  // written next.
  Put32(s, static_cast<uint32_t>(rate) * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, frames * 2);
  // Negative samples go through uint16_t modulo 65536, which gives the two's complement bits PCM
  // expects: -1000 becomes 0xFC18. The amplitude must stay within 32767 or the wave would wrap.
  for (uint32_t i = 0; i < frames; ++i)
    Put16(s, static_cast<uint16_t>(std::lround(amplitude * std::sin(i * 0.3))));
  return s;
}

// The two pages of an Ogg Vorbis stream a header reader needs: the identification packet and
// a last page whose granule position is the length in samples.
std::string OggHeaders(uint32_t rate, uint64_t samples) {
  // Builds a page with a single segment, whose length is one byte. A packet must therefore be
  // shorter than 255 bytes, since 255 would mean that it continues in another segment; the packets
  // used here are 30 and 20 bytes.
  auto page = [](uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    // Added as a char because appending the string literal "\0" would add nothing.
    p += '\0';
    p += '\x02';
    Put32(p, static_cast<uint32_t>(granule));
    Put32(p, static_cast<uint32_t>(granule >> 32));
    Put32(p, 1);  // serial
    Put32(p, 0);  // sequence
    Put32(p, 0);  // checksum (not checked by a header reader)
    p += '\x01';
    p += static_cast<char>(packet.size());
    return p + packet;
  };
  std::string id = "\x01vorbis";
  Put32(id, 0);
  id += '\x02';  // channels
  Put32(id, rate);
  for (int i = 0; i < 3; ++i) Put32(id, 0);
  id += '\xb8';
  id += '\x01';
  // The filler packet just gives the last page a body; the length comes from its granule position.
  // With 44100 samples at 22050 Hz a reader gets 2 s.
  return page(0, id) + page(samples, std::string(20, 'x'));
}

// Gives each test its own files, engine and error list. The engine lives in scope_, and the log
// sink points back into the fixture, so TearDown has to undo both before the fixture goes away.
class AudioTest : public ::testing::Test {
 protected:
  // The old asset roots are saved before the engine configuration replaces them, the files exist
  // before any clip is loaded, and the sink is in place before the engine starts so that start-up
  // errors are caught too.
  void SetUp() override {
    oldRoots_ = Paths::AssetRoots();
    // Process id and test name together keep test processes running at the same time out of each
    // other's files.
    root_ = fs::temp_directory_path() / ("vp-audio-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "Sounds");
    fs::create_directories(root_ / "Music");
    Write("Sounds/beep.wav", Wav(0.5));
    Write("Sounds/click.wav", Wav(0.1));
    Write("Music/loop.wav", Wav(1.0));
    Write("Music/theme.ogg", OggHeaders(22050, 44100));
    // Carries the RIFF and WAVE tags but no usable chunks, so the file is found and then fails
    // while its header is read.
    Write("Sounds/broken.wav", "RIFF....WAVEjunk");
    Write("Sounds/chime.wav", Wav(0.6, 8000, 29000));  // peaks at 0.885 of full scale
    Write("Music/loud.wav", Wav(2.0, 8000, 29000));
    oldSink_ = Log::SetSink([this](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) errors_.emplace_back(line);
    });
    EngineConfig cfg;
    cfg.assetRoots = {root_.string()};
    scope_ = std::make_unique<EngineScope>(cfg);
  }
  // The engine goes first, while its files and the capturing sink still exist. The previous sink
  // and roots are then put back, and the directory is removed last.
  void TearDown() override {
    scope_.reset();
    Log::SetSink(oldSink_);
    Paths::SetAssetRoots(oldRoots_);
    fs::remove_all(root_);
  }
  void Write(const std::string& rel, const std::string& bytes) {
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
  }
  Engine& engine() { return scope_->engine(); }
  AudioSystem& audio() { return Audio::system(); }
  // Makes a new object on each call, named after the clip, and does not start playback. A path
  // that cannot be loaded leaves the source with an empty clip, which the test for missing clips
  // relies on.
  AudioSource* Source(const char* clip, Vec2 at = {}, bool loop = false) {
    GameObject* go = engine().CreateGameObject(clip);
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Audio::LoadClip(clip);
    s->loop = loop;
    return s;
  }
  // Advances in frames of 1/60 s, so 0.25 s is 15 frames. Times built up this way are compared
  // with a small tolerance.
  void Seconds(double s) { engine().StepSeconds(s, 1.0 / 60); }

  fs::path root_;
  std::vector<fs::path> oldRoots_;
  std::vector<std::string> errors_;
  Log::Sink oldSink_;
  std::unique_ptr<EngineScope> scope_;
};

}  // namespace

TEST_F(AudioTest, ClipLengthsComeFromTheFileHeaders) {
  EXPECT_FALSE(audio().deviceOpen()) << "headless opens no device";
  auto beep = Audio::LoadClip("Sounds/beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->name(), "Sounds/beep");
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(beep->frequency(), 8000);
  auto theme = Audio::LoadClip("Music/theme");
  ASSERT_TRUE(theme);
  EXPECT_FLOAT_EQ(theme->length(), 2.0f);
  EXPECT_EQ(theme->channels(), 2);
  // Compares the handles, not the contents: a second load must return the same clip object.
  EXPECT_EQ(Audio::LoadClip("Sounds/beep"), beep) << "cached";
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioTest, PlayRunsToTheEndLoopWrapsStopAndPauseHold) {
  AudioSource* once = Source("Sounds/beep");
  AudioSource* looped = Source("Music/loop", {}, true);
  once->Play();
  looped->Play();
  auto playing = audio().Playing();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_EQ(playing[0].clip, "Sounds/beep");
  EXPECT_EQ(playing[0].source, once);
  EXPECT_FALSE(playing[0].loop);
  EXPECT_TRUE(playing[1].loop);
  EXPECT_FLOAT_EQ(playing[0].volume, 1);

  Seconds(0.25);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 1e-4);
  Seconds(0.3);
  EXPECT_FALSE(once->isPlaying()) << "a 0.5 s clip is over after 0.55 s";
  EXPECT_FALSE(audio().Find("Sounds/beep"));
  // The steps so far add up to 0.25 + 0.3 + 0.75 = 1.3 s, which wraps to 0.3 s in the one-second
  // loop.
  Seconds(0.75);
  ASSERT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.3f, 1e-3) << "1.3 s into a 1 s loop";

  // A paused voice leaves Playing but stays in Voices with its position, whereas Stop, at the end
  // of this test, removes it from both.
  looped->Pause();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_TRUE(audio().Playing().empty());
  ASSERT_EQ(audio().Voices().size(), 1u);
  EXPECT_TRUE(audio().Voices()[0].paused);
  Seconds(0.5);
  EXPECT_NEAR(looped->time(), 0.3f, 1e-3) << "paused sound keeps its place";
  looped->UnPause();
  Seconds(0.1);
  EXPECT_NEAR(looped->time(), 0.4f, 1e-3);
  looped->Play();
  EXPECT_FLOAT_EQ(looped->time(), 0) << "Play starts again from the top";
  looped->Stop();
  EXPECT_FALSE(looped->isPlaying());
  EXPECT_TRUE(audio().Voices().empty());
}

TEST_F(AudioTest, OneShotsLayerOnASourceAndClipAtPointNeedsNoSource) {
  AudioSource* music = Source("Music/loop", {}, true);
  music->volume = 0.8f;
  music->Play();
  auto click = Audio::LoadClip("Sounds/click");
  // A one-shot's scale multiplies the source's volume: 0.8 * 0.5 = 0.4 here and 0.8 * 1.0 = 0.8
  // for the next. Voices are listed in the order they started, so the music is entry 0.
  music->PlayOneShot(click, 0.5f);
  music->PlayOneShot(click, 1.0f);
  auto all = audio().Playing();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_TRUE(all[1].oneShot);
  EXPECT_FALSE(all[1].loop);
  EXPECT_FLOAT_EQ(all[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(all[2].volume, 0.8f);
  EXPECT_TRUE(music->isPlaying()) << "a one-shot does not replace the clip";
  Seconds(0.2);
  ASSERT_EQ(audio().Playing().size(), 1u) << "0.1 s one-shots are over";

  // The earlier one-shots have ended, so a fresh one is started to give Stop something besides the
  // music to end.
  music->PlayOneShot(click);
  music->Stop();
  EXPECT_TRUE(audio().Voices().empty()) << "Stop ends the source's one-shots too";

  Audio::PlayClipAtPoint(click, {0, 0}, 0.6f);
  auto at = audio().Find("Sounds/click");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->source, nullptr);
  EXPECT_FLOAT_EQ(at->volume, 0.6f) << "no listener: heard as if at the listener";
  // At 15.5 the gain is (30 - 15.5) / (30 - 1) = 0.5, and 0.6 * 0.5 = 0.3. No frame is stepped in
  // between, so the volume must follow the listener at the moment it is asked for.
  engine().CreateGameObject("ears")->AddComponent<AudioListener>()->transform().SetPosition({15.5f, 0});
  EXPECT_FLOAT_EQ(audio().Find("Sounds/click")->volume, 0.3f) << "default 1..30 roll-off, halfway";
}

TEST_F(AudioTest, SpatialSourcesRollOffLinearlyBetweenMinAndMaxDistance) {
  GameObject* ears = engine().CreateGameObject("ears");
  ears->AddComponent<AudioListener>();
  struct Case {
    float distance, volume;
  };
  // Full volume up to distance 2, silence from 10, and a straight line between. At 4 the gain is
  // (10 - 4) / (10 - 2) = 0.75, and 0.75 * 0.8 = 0.6.
  const Case cases[] = {{0, 0.8f}, {2, 0.8f}, {4, 0.6f}, {6, 0.4f}, {10, 0}, {14, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    AudioSource* s = Source("Music/loop", {0, c.distance}, true);
    s->spatial = true;
    s->minDistance = 2;
    s->maxDistance = 10;
    s->volume = 0.8f;
    s->Play();
    auto p = audio().Find("Music/loop");
    ASSERT_TRUE(p) << "silent by distance still plays";
    EXPECT_NEAR(p->volume, c.volume, 1e-5);
    s->spatial = false;
    EXPECT_FLOAT_EQ(audio().Find("Music/loop")->volume, 0.8f) << "a 2D source ignores distance";
    s->spatial = true;
    ears->transform().SetPosition({0, c.distance});  // the listener walks up to it
    EXPECT_FLOAT_EQ(audio().Find("Music/loop")->volume, 0.8f);
    // The listener returns to the origin and the source is destroyed, taking its voice along. Each
    // case uses the same clip, so a leftover voice could be the one Find returns next time.
    ears->transform().SetPosition({0, 0});
    engine().DestroyImmediate(s->gameObject());
    EXPECT_TRUE(audio().Voices().empty());
  }
}

TEST_F(AudioTest, FlatOneShotsIgnoreTheListenersDistanceButPointOnesDoNot) {
  GameObject* ears = engine().CreateGameObject("ears");
  ears->AddComponent<AudioListener>();
  ears->transform().SetPosition({500, 0});  // far past any roll-off
  auto click = Audio::LoadClip("Sounds/click");
  ASSERT_TRUE(click);
  Audio::PlayFlat(click, 0.7f);
  auto flat = audio().Find("Sounds/click");
  ASSERT_TRUE(flat);
  EXPECT_FLOAT_EQ(flat->volume, 0.7f);
  // Find looks a voice up by clip name, so the flat click has to be gone before the same clip is
  // played at a point.
  engine().Step(1.0);  // let it end
  Audio::PlayClipAtPoint(click, {0, 0}, 0.7f);
  EXPECT_FLOAT_EQ(audio().Find("Sounds/click")->volume, 0.0f);
}

TEST_F(AudioTest, ListenerVolumeMuteAndPauseApplyToEverything) {
  AudioSource* a = Source("Music/loop", {}, true);
  a->volume = 0.6f;
  a->Play();
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(audio().Find("Music/loop")->volume, 0.3f);
  // Muting brings the volume to 0 but keeps the voice in Playing; the pause further down takes it
  // out of Playing and holds its time, so 0.5 s of paused frames leave it at 0.2 s.
  AudioListener::SetMute(true);
  ASSERT_TRUE(audio().Find("Music/loop")) << "muted sound goes on";
  EXPECT_FLOAT_EQ(audio().Find("Music/loop")->volume, 0);
  AudioListener::SetMute(false);
  a->mute = true;
  EXPECT_FLOAT_EQ(audio().Find("Music/loop")->volume, 0);
  a->mute = false;

  Seconds(0.2);
  AudioListener::SetPause(true);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(audio().Playing().empty());
  Seconds(0.5);
  AudioListener::SetPause(false);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_NEAR(a->time(), 0.2f, 1e-3);
}

TEST_F(AudioTest, FadeReachesItsTargetInRealTimeWhileTheGameIsFrozen) {
  AudioSource* music = Source("Music/loop", {}, true);
  music->volume = 0;
  music->Play();
  int done = 0;
  music->FadeTo(1, 1.0f, [&] { ++done; });
  // Game time stands still from here to the end of the test, so each fade below has to advance on
  // unscaled time.
  Time::SetTimeScale(0);
  Seconds(0.5);
  EXPECT_NEAR(music->volume, 0.5f, 1e-4);
  EXPECT_NEAR(audio().Find("Music/loop")->volume, 0.5f, 1e-4);
  EXPECT_TRUE(music->isFading());
  EXPECT_EQ(done, 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(music->volume, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(music->isFading());
  Seconds(0.5);
  EXPECT_EQ(done, 1) << "the callback runs once";

  // A new fade replaces a running one and starts from where the volume is.
  music->FadeTo(0, 1.0f);
  Seconds(0.25);
  // The first fade has gone from 1 to 0.75 after a quarter of its second. The new one covers 0.75
  // to 1 in 0.5 s, so 0.25 s later it is halfway, at 0.875.
  music->FadeTo(1, 0.5f);
  EXPECT_NEAR(music->volume, 0.75f, 1e-4);
  Seconds(0.25);
  EXPECT_NEAR(music->volume, 0.875f, 1e-4);
  music->FadeTo(0.2f, 0);
  EXPECT_FLOAT_EQ(music->volume, 0.2f) << "a zero-length fade sets the volume at once";
}

TEST_F(AudioTest, MissingOrBrokenClipsLogTheirPathOnceAndPlayNothing) {
  EXPECT_FALSE(Audio::LoadClip("Sounds/nothing"));
  // The repeated request must fail again without a second error line, so a failed path is
  // remembered.
  EXPECT_FALSE(Audio::LoadClip("Sounds/nothing"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Sounds/nothing"), std::string::npos);
  EXPECT_FALSE(Audio::LoadClip("Sounds/broken"));
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[1].find("broken.wav"), std::string::npos);

  AudioSource* s = Source("Sounds/nothing");
  s->Play();
  s->PlayOneShot(nullptr);
  Audio::PlayClipAtPoint(nullptr, {});
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(audio().Voices().empty());
}

TEST_F(AudioTest, SceneDataFillsEveryFieldAndPlayOnAwakeFollowsEnabling) {
  RegisterAudioComponents();
  ASSERT_TRUE(ComponentRegistry::Has("AudioListener"));
  Json data = Json::parse(R"({"clip": "Music/loop", "volume": 0.5, "loop": true, "playOnAwake": true,
                             "mute": false, "spatial": true, "minDistance": 2, "maxDistance": 8})");
  // The fields are read before EndConstruction because the source is expected to be playing right
  // after it, with no frame stepped. Clip and playOnAwake must be set by then.
  engine().BeginConstruction();
  GameObject* go = engine().CreateGameObject("music");
  auto* s = static_cast<AudioSource*>(go->Attach(ComponentRegistry::Create("AudioSource")));
  Fields f(data, "test scene");
  s->Serialize(f);
  EXPECT_TRUE(f.errors().empty());
  // Stays empty as long as Serialize asks for each key in the data, so a field renamed on one side
  // shows up here.
  EXPECT_TRUE(f.UnknownKeys().empty());
  engine().EndConstruction();
  ASSERT_TRUE(s->clip);
  EXPECT_EQ(s->clip->name(), "Music/loop");
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->loop && s->spatial);
  EXPECT_FLOAT_EQ(s->minDistance, 2);
  EXPECT_FLOAT_EQ(s->maxDistance, 8);
  EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());

  // The other keys are absent and must not count as errors; the one error is for the wrongly typed
  // clip.
  Json bad = Json::parse(R"({"clip": 5})");
  Fields fb(bad, "test scene");
  s->Serialize(fb);
  ASSERT_EQ(fb.errors().size(), 1u);
  EXPECT_NE(fb.errors()[0].find("clip"), std::string::npos);
}

TEST_F(AudioTest, WithADeviceTheMixerChannelsFollowTheState) {
  // SDL reads this variable when it initializes audio, so it must be set before OpenDevice. The
  // dummy driver accepts sound and plays none.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!audio().OpenDevice()) GTEST_SKIP() << "no SDL audio driver";
  AudioSource* music = Source("Music/loop", {}, true);
  ASSERT_TRUE(music->clip && music->clip->chunk()) << "decoded for the mixer";
  music->volume = 0.5f;
  music->Play();
  music->PlayOneShot(Audio::LoadClip("Sounds/beep"), 0.5f);
  engine().Step(1.0 / 60);
  EXPECT_EQ(Mix_Playing(-1), 2);
  // Passing -1 reads the volume without changing it, on SDL's scale of 0 to 128. The music is 0.5
  // * 128 = 64 and the one-shot 0.5 * 0.5 * 128 = 32. Both clips are quiet, so no headroom gain
  // lowers these numbers.
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  EXPECT_EQ(Mix_Volume(1, -1), 32);
  music->FadeTo(0, 0);
  engine().Step(1.0 / 60);
  EXPECT_EQ(Mix_Volume(0, -1), 0) << "volumes are pushed every frame";
  AudioListener::SetPause(true);
  engine().Step(1.0 / 60);
  EXPECT_EQ(Mix_Paused(0), 1);
  AudioListener::SetPause(false);
  engine().Step(1.0 / 60);
  EXPECT_EQ(Mix_Paused(0), 0);
  // Stop must halt the mixer channels itself: no frame is stepped before the count is checked.
  music->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio().CloseDevice();
  EXPECT_FALSE(audio().deviceOpen());
}

// A stack of chimes over loud music: one clip plays at most three times at once (the oldest
// goes), and the channels' volumes keep the sum of what can sound together under the ceiling.
TEST_F(AudioTest, StackedOneShotsKeepAVoiceLimitAndHeadroom) {
  auto chime = Audio::LoadClip("Sounds/chime");
  ASSERT_TRUE(chime);
  EXPECT_NEAR(chime->peak(), 29000.0 / 32768, 1e-3) << "read from the samples";
  EXPECT_FLOAT_EQ(Audio::LoadClip("Music/theme")->peak(), 1) << "unknown for OGG: assume full scale";
  AudioSource* music = Source("Music/loud", {}, true);
  music->spatial = false;
  music->Play();
  AudioSource* fx = Source("Sounds/chime");
  fx->spatial = false;
  std::vector<int> live;
  // Ten starts 0.05 s apart fall within the 0.6 s length of a chime, so without a limit they would
  // all sound together.
  for (int i = 0; i < 10; ++i) {
    fx->PlayOneShot(chime, 1);
    engine().Step(0.05);
    int chimes = 0;
    for (const auto& p : audio().Playing()) chimes += p.clip == "Sounds/chime" ? 1 : 0;
    EXPECT_LE(chimes, AudioSystem::kMaxVoicesPerClip) << "after chime " << i;
    // MixPeak is the level before the gain is applied, so the product is what reaches the output;
    // the small margin covers float rounding.
    EXPECT_LE(audio().MixPeak() * audio().MixGain(), AudioSystem::kMixCeiling + 1e-5) << "after chime " << i;
  }
  // Three chimes and the music, each peaking at about 0.885, could add up to 3.54 times full
  // scale.
  EXPECT_LT(audio().MixGain(), 1) << "three chimes and the music together need the headroom";
  music->Stop();
  Seconds(1);
  EXPECT_FLOAT_EQ(audio().MixGain(), 1) << "once they have died away the mix is back at full level";

  // With a device the channel volumes carry the gain (rounded down, never past the ceiling).
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!audio().OpenDevice()) GTEST_SKIP() << "no SDL audio driver";
  // The chime was first loaded with no device open, so its decoding is requested and checked
  // explicitly before the mixer has to play it.
  chime = Audio::LoadClip("Sounds/chime");
  ASSERT_TRUE(chime->Decode());
  music->clip = Audio::LoadClip("Music/loud");
  music->Play();
  // Four starts in one frame are one more than the limit, which leaves three chimes and the music
  // on the channels.
  for (int i = 0; i < 4; ++i) fx->PlayOneShot(chime, 1);
  engine().Step(1.0 / 60);
  EXPECT_EQ(Mix_Playing(-1), 1 + AudioSystem::kMaxVoicesPerClip);
  float sum = 0;
  // Mix_AllocateChannels(-1) returns the channel count without changing it. The chime's peak also
  // serves for the music, since both files have the same amplitude. Volumes are rounded down to
  // whole steps, so the sum is compared with no tolerance.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch)) sum += static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME * chime->peak();
  EXPECT_LE(sum, AudioSystem::kMixCeiling);
  music->Stop();
  fx->Stop();
  audio().CloseDevice();
}
