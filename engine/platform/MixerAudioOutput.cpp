/*
 * Plays clips through SDL_mixer or, without CONVOY_HAVE_MIXER, supplies a silent version whose
 * Open reports failure. Start turns a clip into a cached chunk, takes a free channel and returns a
 * voice number made of the channel and its play count. SetGain, Stop and IsPlaying decode that
 * number through ChannelOf, so a voice whose channel has been reused is ignored. Open comes first,
 * since it opens the device and allocates the channels.
 */
#include "engine/platform/MixerAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#ifdef CONVOY_HAVE_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace eng {

#ifdef CONVOY_HAVE_MIXER

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 24;

// A clip as a 16-bit mono WAV in memory, which SDL_mixer then converts to the device's format.
std::vector<Uint8> WavOf(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    const Uint32 dataBytes = static_cast<Uint32>(samples.size() * 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for the data
    // chunk's tag and size. The writers below share and advance p, so their calls must stay in
    // file order and add up to exactly this size.
    std::vector<Uint8> wav(44 + dataBytes);
    Uint8* p = wav.data();
    auto u32 = [&](Uint32 v) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<Uint8>(v >> (8 * i));
    };
    auto u16 = [&](Uint16 v) {
        *p++ = static_cast<Uint8>(v);
        *p++ = static_cast<Uint8>(v >> 8);
    };
    auto tag = [&](const char* t) {
        std::memcpy(p, t, 4);
        p += 4;
    };
    const Uint32 rate = static_cast<Uint32>(clip.sampleRate());
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // Clamping first keeps loud samples from wrapping around in 16 bits: 1.5 becomes 32767, not a
    // negative value.
    for (float s : samples)
        u16(static_cast<Uint16>(static_cast<Sint16>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return wav;
}

int VolumeOf(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

struct MixerAudioOutput::Impl {
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks;
    // A voice is its channel and the channel's play count, so an old voice never names a new one.
    std::vector<Uint32> plays = std::vector<Uint32>(kChannels, 0);

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto it = chunks.find(&clip);
        if (it != chunks.end()) return it->second;
        std::vector<Uint8> wav = WavOf(clip);
        // The final 1 makes SDL_mixer close the reader. The chunk holds its own converted samples,
        // so wav may go when this returns.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        // A clip the device cannot take is reported once and stays silent.
        if (!chunk) Log::Error("Sound \"" + clip.name() + "\" cannot be played: " + Mix_GetError());
        // A null chunk is stored too, so a failed clip is not converted again at each Start.
        chunks.emplace(&clip, chunk);
        return chunk;
    }
    static uint64_t VoiceOf(int channel, Uint32 play) {
        // Adding 1 to the channel keeps a voice from being 0, which Start returns for failure.
        // Channel 2 on its third play gives (3 << 8) | 3 = 771, and ChannelOf gets back 3 - 1 = 2
        // and 771 >> 8 = 3.
        return (static_cast<uint64_t>(play) << 8) | static_cast<uint64_t>(channel + 1);
    }
    // The channel of a voice that may still be playing, or -1.
    int ChannelOf(uint64_t voice) const {
        const int channel = static_cast<int>(voice & 0xFF) - 1;
        if (channel < 0 || channel >= kChannels || plays[static_cast<size_t>(channel)] != (voice >> 8)) return -1;
        return channel;
    }
};

MixerAudioOutput::MixerAudioOutput() : impl_(std::make_unique<Impl>()) {}

std::optional<std::string> MixerAudioOutput::Open(std::unique_ptr<MixerAudioOutput>& out) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound device: ") + SDL_GetError();
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string why = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    Mix_AllocateChannels(kChannels);
    out.reset(new MixerAudioOutput());
    return std::nullopt;
}

MixerAudioOutput::~MixerAudioOutput() {
    // Channels are halted before their chunks are freed, and the chunks are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : impl_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint64_t MixerAudioOutput::Start(const AudioClip& clip, float gain, bool loop) {
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return 0;
    // The volume is set before the channel starts, so no sample is heard too loud.
    const int channel = Mix_GroupAvailable(-1);
    // With every channel busy the new sound is dropped; one that is playing is not cut off.
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // The count rises only once play has started, which makes the earlier voices of this channel
    // stale.
    return Impl::VoiceOf(channel, ++impl_->plays[static_cast<size_t>(channel)]);
}

void MixerAudioOutput::SetGain(uint64_t voice, float gain) {
    if (int channel = impl_->ChannelOf(voice); channel >= 0) Mix_Volume(channel, VolumeOf(gain));
}

void MixerAudioOutput::Stop(uint64_t voice) {
    if (int channel = impl_->ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioOutput::IsPlaying(uint64_t voice) const {
    const int channel = impl_->ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

#else

struct MixerAudioOutput::Impl {};
MixerAudioOutput::MixerAudioOutput() = default;
MixerAudioOutput::~MixerAudioOutput() = default;
std::optional<std::string> MixerAudioOutput::Open(std::unique_ptr<MixerAudioOutput>&) {
    return std::string("the game was built without SDL2_mixer");
}
uint64_t MixerAudioOutput::Start(const AudioClip&, float, bool) {
    return 0;
}
void MixerAudioOutput::SetGain(uint64_t, float) {}
void MixerAudioOutput::Stop(uint64_t) {}
bool MixerAudioOutput::IsPlaying(uint64_t) const {
    return false;
}

#endif

} // namespace eng
