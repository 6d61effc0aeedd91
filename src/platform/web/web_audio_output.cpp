#include "platform/web/web_audio_output.h"

#include <emscripten.h>

#include <atomic>

#include "platform/web/page_imports.h"

namespace platform::web {
namespace {

// The one output the page asks for sound.
std::atomic<WebAudioOutput*> pageAudio = nullptr;

}  // namespace

void WebAudioOutput::useRate(int rate) {
    if (rate == rate_) return;
    rate_ = rate;
    chortleon_page_audio_rate(rate);
}

void WebAudioOutput::queueSamples(const std::uint8_t* samples, std::size_t count, int rate) {
    useRate(rate);
    if (count > 0) chortleon_page_audio_queue(samples, count);
}

void WebAudioOutput::speakerOff() { chortleon_page_audio_speaker_off(); }

void WebAudioOutput::finishPlaying() { chortleon_page_audio_finish(); }

void WebAudioOutput::pullFrom(SoundSource* source) {
    source_ = source;
    pageAudio = source != nullptr ? this : nullptr;
}

void WebAudioOutput::handOverDueSound() {
    if (source_ != nullptr) source_->handOverDueSound();
}

}  // namespace platform::web

// Called by the page when the worklet asks for more: with the game
// suspended in one of its waits, or, in the Worker build, on the page's
// thread beside the game's, as the host's audio thread does (the card's
// chips are locked for it).
extern "C" EMSCRIPTEN_KEEPALIVE void chortleon_web_hand_over_sound() {
    if (platform::web::WebAudioOutput* audio = platform::web::pageAudio) audio->handOverDueSound();
}
