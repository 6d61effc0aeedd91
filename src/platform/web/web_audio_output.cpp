#include "platform/web/web_audio_output.h"

#include "platform/web/page_imports.h"

namespace platform::web {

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

}  // namespace platform::web
