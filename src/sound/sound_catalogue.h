/*
 * Gives each sound effect one shared constant holding its DOS path, relative to the game's folder.
 * The doubled backslash is a C++ escape, so the string itself holds one, and the drivers pass the
 * name through platform::hostPath before they open the file.
 */
#pragma once
// The sound-effect files the game plays, named as the game names them.

namespace sound {

inline constexpr const char* helloWave = "wavs\\hello.wav";
inline constexpr const char* splatWave = "wavs\\splat.wav";
inline constexpr const char* screamWave = "wavs\\scream.wav";
inline constexpr const char* badStuffWave = "wavs\\badstuff.wav";
inline constexpr const char* alrightyWave = "wavs\\alrighty.wav";
inline constexpr const char* squeakyWave = "wavs\\squeaky.wav";
inline constexpr const char* belchWave = "wavs\\belch1.wav";
inline constexpr const char* fartWave = "wavs\\fart.wav";
inline constexpr const char* quackWave = "wavs\\quack.wav";
// The base names keep to the eight letters DOS allows, so some are shortened and must match the
// file on disk, not the constant's name.
inline constexpr const char* sufferinWave = "wavs\\sufrnsuc.wav";
inline constexpr const char* glassBreakWave = "wavs\\glassbrk.wav";
inline constexpr const char* laughWave = "wavs\\laugh.wav";
inline constexpr const char* giggleWave = "wavs\\giggle.wav";
inline constexpr const char* makeMyDayWave = "wavs\\makeday.wav";
inline constexpr const char* nyukNyukWave = "wavs\\nyuknyuk.wav";
inline constexpr const char* wowWave = "wavs\\wowowowo.wav";
inline constexpr const char* whoopWave = "wavs\\whoop.wav";
inline constexpr const char* terminatedWave = "wavs\\termnatd.wav";
inline constexpr const char* beBackWave = "wavs\\beback.wav";

}  // namespace sound
