// The emulated card's output in the browser's audio thread: the page posts
// the card's samples (-1 to 1, at the card's rate) as they come due, and
// each render quantum takes the next ones, resampled by linear interpolation
// to the context's rate, back to back across the chunks. What it played and
// each time it ran dry mid-sound go back to the page.
class CardOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.chunks = [];      // {samples, rate}, oldest first
    this.position = 0;     // in the first chunk, in its samples, with a fraction
    this.queuedSamples = 0;
    this.sounding = false; // between a block's first sample and the speaker going off
    this.played = 0;       // output frames that carried the card's sound
    this.underruns = 0;
    this.soundStarts = [];  // context times of each sound's first frame
    this.silences = [];     // [context time it ended, seconds] of each silence
    this.quietSince = null; // context time the output ran out of samples
    this.drainAsked = false;
    this.lastReportAt = 0;
    this.reportedPlayed = 0;
    this.reportedUnderruns = 0;
    this.askedAt = -1;     // when more was last asked for, until it comes
    this.port.onmessage = (event) => this.take(event.data);
  }

  take(message) {
    if (message.samples) {
      message.startsSound = !this.sounding;
      this.sounding = true;
      this.chunks.push(message);
      this.askedAt = -1;
      this.queuedSamples += message.samples.length;
      this.dropStale();
    }
    if (message.speakerOff) this.sounding = false;
    if (message.drain) this.drainAsked = true;
  }

  // A tab that was in the background hands over all it owes at once: only
  // the newest second of it is still worth hearing.
  dropStale() {
    while (this.chunks.length > 1 && this.queuedSamples - this.chunks[0].samples.length > this.chunks[0].rate) {
      this.queuedSamples -= this.chunks[0].samples.length;
      this.chunks.shift();
      this.position = 0;
    }
  }

  sampleAt(offset) {
    let index = Math.floor(this.position) + offset;
    for (const chunk of this.chunks) {
      if (index < chunk.samples.length) return chunk.samples[index];
      index -= chunk.samples.length;
    }
    return undefined;
  }

  advance(step) {
    this.position += step;
    while (this.chunks.length > 0 && this.position >= this.chunks[0].samples.length) {
      this.position -= this.chunks[0].samples.length;
      this.queuedSamples -= this.chunks[0].samples.length;
      this.chunks.shift();
    }
  }

  process(inputs, outputs) {
    const output = outputs[0][0];
    let startedDry = false;
    for (let frame = 0; frame < output.length; ++frame) {
      const here = this.sampleAt(0);
      const at = currentTime + frame / sampleRate;
      if (here === undefined) {
        output[frame] = 0;
        if (this.quietSince === null) this.quietSince = at;
        if (this.sounding && !startedDry) { this.underruns += 1; startedDry = true; }
        continue;
      }
      const next = this.sampleAt(1);
      const fraction = this.position - Math.floor(this.position);
      output[frame] = next === undefined ? here : here + (next - here) * fraction;
      if (this.quietSince !== null) {
        this.silences.push([at, at - this.quietSince]);
        this.quietSince = null;
      }
      if (this.chunks[0].startsSound && this.position < 1) {
        this.soundStarts.push(at);
        this.chunks[0].startsSound = false;
      }
      this.played += 1;
      this.advance(this.chunks[0].rate / sampleRate);
    }
    this.askForMore();
    this.report();
    return true;
  }

  // While a sound plays and less than the low water mark is left, the page
  // is asked to have the card hand over what is due; again if nothing came
  // within a few milliseconds.
  askForMore() {
    const lowWaterSeconds = 0.05, askAgainSeconds = 0.004;
    if (!this.sounding) return;
    const rate = this.chunks.length > 0 ? this.chunks[0].rate : 0;
    const left = rate > 0 ? (this.queuedSamples - this.position) / rate : 0;
    if (left >= lowWaterSeconds) return;
    if (this.askedAt >= 0 && currentTime - this.askedAt < askAgainSeconds) return;
    this.askedAt = currentTime;
    this.port.postMessage({ more: true });
  }

  // Every 50 ms while something changes, and at once when the page waits
  // for the sound to end; nothing while all is quiet.
  report() {
    const drained = this.chunks.length === 0;
    const changed = this.played !== this.reportedPlayed || this.underruns !== this.reportedUnderruns;
    const due = changed && currentTime - this.lastReportAt >= 0.05;
    if (!(this.drainAsked && drained) && !due) return;
    this.lastReportAt = currentTime;
    this.reportedPlayed = this.played;
    this.reportedUnderruns = this.underruns;
    this.port.postMessage({ played: this.played, underruns: this.underruns, drained: drained,
                            soundStarts: this.soundStarts.splice(0), silences: this.silences.splice(0) });
    if (drained) this.drainAsked = false;
  }
}

registerProcessor('chortleon-card-output', CardOutput);
