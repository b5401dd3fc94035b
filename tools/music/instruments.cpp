/*
 * Synthesises every instrument sample from code and returns them in the order MakeInstruments
 * lists them. Each maker renders a float signal at one of three sample rates, from swept sines,
 * filtered noise or sums of harmonics. It shapes the signal with the helpers here and those from
 * synthesis.h. It then wraps it with Drum as a one-shot, with Looped using the whole signal as the
 * loop, or with Pitched, which loops at the high rate with the finetune. The rate and relative
 * note chosen together fix the pitch at which C-4 plays.
 */
#include "tools/music/instruments.h"

#include <cmath>

#include "tools/music/synthesis.h"

namespace {

// Sample rates that a note of C-4 plays unchanged, with the relative note that says so.
struct Rate {
  float hertz;
  int8_t relative_note;
};
// Each octave up doubles the rate and adds 12 to the relative note, counting from 8363 Hz at 0.
constexpr Rate kHighRate = {33452.0f, 24};
constexpr Rate kMidRate = {16726.0f, 12};
constexpr Rate kLowRate = {8363.0f, 0};

// Pitched instruments hold periods of 128 samples at the high rate: 261.34 Hz, two cents
// under C-4, which the finetune puts right.
constexpr int kPeriod = 128;
// XM finetune counts in 1/128 of a semitone, so 3 lifts the pitch by about 2.3 cents, covering the
// 2-cent shortfall.
constexpr int8_t kPitchedFinetune = 3;

using Shape = float (*)(float t, Noise& noise);

std::vector<float> Render(const Rate& rate, float seconds, Shape shape, uint32_t seed) {
  Noise noise(seed);
  // The sample count is truncated, so 0.4 s at 16726 Hz gives 6690 samples.
  std::vector<float> signal(static_cast<std::size_t>(rate.hertz * seconds));
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = shape(i / rate.hertz, noise);
  return signal;
}

// Swept sine: the pitch falls from start + fall to start at `speed`, the level at `decay`.
std::vector<float> Sweep(const Rate& rate, float seconds, float start, float fall, float speed,
                         float decay) {
  std::vector<float> signal(static_cast<std::size_t>(rate.hertz * seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    float t = i / rate.hertz;
    // Phase builds up from the instantaneous frequency, so the pitch glides without jumps. The
    // kick starts at 48+120 = 168 Hz and, falling at 28 per second, is near 55 Hz by 0.1 s, with
    // its level at exp(-1.1), about 0.33.
    phase += 2.0 * M_PI * (start + fall * std::exp(-t * speed)) / rate.hertz;
    signal[i] = static_cast<float>(std::sin(phase)) * std::exp(-t * decay);
  }
  return signal;
}

void Saturate(std::vector<float>& signal, float drive) {
  // tanh keeps every value inside (-1, 1); more drive flattens the peaks further.
  for (float& value : signal) value = std::tanh(value * drive);
}

void Mix(std::vector<float>& into, const std::vector<float>& other, float gain) {
  // Adds only over the shorter of the two lengths, and into never grows.
  for (std::size_t i = 0; i < into.size() && i < other.size(); ++i) into[i] += other[i] * gain;
}

Instrument Drum(const char* name, const Rate& rate, const std::vector<float>& signal) {
  Instrument drum;
  drum.name = name;
  drum.samples = ToPcm(signal);
  drum.relative_note = rate.relative_note;
  return drum;
}

Instrument Looped(const char* name, const Rate& rate, const std::vector<float>& signal,
                  Envelope envelope, uint16_t fadeout) {
  Instrument looped = Drum(name, rate, signal);
  // The whole signal is the loop, so a pitched wave must hold a whole number of periods to loop
  // without a jump.
  looped.loop_length = static_cast<uint32_t>(signal.size());
  looped.volume_envelope = std::move(envelope);
  looped.fadeout = fadeout;
  return looped;
}

Instrument Pitched(const char* name, const std::vector<float>& signal, Envelope envelope,
                   uint16_t fadeout) {
  Instrument pitched = Looped(name, kHighRate, signal, std::move(envelope), fadeout);
  pitched.finetune = kPitchedFinetune;
  return pitched;
}

std::vector<float> HighNoise(const Rate& rate, float seconds, float corner, uint32_t seed) {
  std::vector<float> noise = Render(
      rate, seconds, [](float, Noise& n) { return n.Next(); }, seed);
  // Running the filter twice in a row cuts below corner more steeply than one pass.
  HighPass(noise, rate.hertz, corner);
  HighPass(noise, rate.hertz, corner);
  return noise;
}

void Decay(std::vector<float>& signal, const Rate& rate, float speed) {
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-speed * i / rate.hertz);
}

Instrument Kick() {
  std::vector<float> body = Sweep(kMidRate, 0.4f, 48.0f, 120.0f, 28.0f, 11.0f);
  std::vector<float> click = Render(
      kMidRate, 0.4f, [](float t, Noise& n) { return n.Next() * std::exp(-t * 400.0f); }, 11);
  Mix(body, click, 0.4f);
  Saturate(body, 1.6f);
  return Drum("kick", kMidRate, body);
}

Instrument Snare() {
  // The tone falls from 220 to 180 Hz. Bright noise above 1200 Hz is mixed in at 1.6, so it
  // dominates the snare.
  std::vector<float> tone = Sweep(kHighRate, 0.28f, 180.0f, 40.0f, 30.0f, 18.0f);
  std::vector<float> noise = HighNoise(kHighRate, 0.28f, 1200.0f, 22);
  Decay(noise, kHighRate, 10.0f);
  Mix(tone, noise, 1.6f);
  Saturate(tone, 0.8f);
  return Drum("snare", kHighRate, tone);
}

Instrument Hat(const char* name, float seconds, float decay, uint32_t seed) {
  std::vector<float> noise = HighNoise(kHighRate, seconds, 7000.0f, seed);
  Decay(noise, kHighRate, decay);
  Instrument hat = Drum(name, kHighRate, noise);
  // XM panning is centred at 128, so 150 sits a little right. The pluck at 90 sits left and the
  // bell at 170 sits right.
  hat.panning = 150;
  return hat;
}

Instrument Crash() {
  Envelope fall{{{0, 64}, {8, 44}, {40, 18}, {120, 0}}};
  // A looped 0.3 s of noise lets the crash ring as long as its envelope keeps it audible.
  return Looped("crash", kHighRate, HighNoise(kHighRate, 0.3f, 4000.0f, 33), fall, 0);
}

Instrument Boom() {
  // Starts at 100 Hz and falls slowly, at 4 per second, towards 30 Hz, while the level decays at
  // 2.5 per second. A rumble low-passed at 200 Hz adds weight.
  std::vector<float> body = Sweep(kLowRate, 1.4f, 30.0f, 70.0f, 4.0f, 2.5f);
  std::vector<float> rumble = Render(
      kLowRate, 1.4f, [](float, Noise& n) { return n.Next(); }, 44);
  LowPass(rumble, kLowRate.hertz, 200.0f);
  Decay(rumble, kLowRate, 3.0f);
  Mix(body, rumble, 1.5f);
  Saturate(body, 1.4f);
  return Drum("boom", kLowRate, body);
}

Instrument Riser() {
  std::vector<float> noise = Render(
      kHighRate, 0.3f, [](float, Noise& n) { return n.Next(); }, 55);
  LowPass(noise, kHighRate.hertz, 3000.0f);
  HighPass(noise, kHighRate.hertz, 300.0f);
  // The level stays constant while held and fades by 4000 after release; the composition bends its
  // pitch up with portamento.
  return Looped("riser", kHighRate, noise, Envelope{{{0, 64}}, 0}, 4000);
}

Instrument Bass() {
  std::vector<float> wave =
      Harmonics(kPeriod, 1, 40, [](int k) { return k == 1 ? 1.6f : 1.0f / k; });
  return Pitched("bass", wave, Envelope{{{0, 64}, {6, 50}, {30, 42}}, 2}, 3000);
}

// Three saws a little apart, each completing a whole number of periods in the loop.
Instrument Pad() {
  constexpr int kLength = kPeriod * 64;
  std::vector<float> wave(kLength, 0.0f);
  // 64 cycles in 8192 samples is one 128-sample period, so C-4. The 63 and 65 voices sit about 27
  // cents either side. Their 28th harmonic reaches at most 1820 cycles, under Nyquist's 4096.
  const int cycles[3] = {63, 64, 65};
  for (int voice = 0; voice < 3; ++voice) {
    Mix(wave,
        Harmonics(
            kLength, cycles[voice], 28, [](int k) { return std::exp(-k / 9.0f) / k; },
            1.3f * voice),
        1.0f);
  }
  return Pitched("pad", wave, Envelope{{{0, 10}, {3, 48}, {9, 64}}, 2}, 700);
}

Instrument Pluck() {
  std::vector<float> wave =
      Harmonics(kPeriod, 1, 20, [](int k) { return (k % 2 ? 1.0f : 0.35f) / k; });
  Instrument pluck = Pitched("pluck", wave, Envelope{{{0, 64}, {3, 40}, {10, 16}, {24, 0}}, -1}, 0);
  pluck.panning = 90;
  return pluck;
}

Instrument Lead() {
  constexpr int kLength = kPeriod * 128;
  auto shape = [](int k) { return (k % 2 ? 1.0f : 0.55f) / k; };
  // 128 cycles in the loop gives the base pitch. The 129-cycle copy is about 13.5 cents sharp and
  // beats against it once per loop, near 2 times a second (33452/16384).
  std::vector<float> wave = Harmonics(kLength, 128, 16, shape);
  Mix(wave, Harmonics(kLength, 129, 16, shape, 0.7f), 0.6f);
  Instrument lead = Pitched("lead", wave, Envelope{{{0, 64}, {8, 52}}, 1}, 1500);
  lead.vibrato_sweep = 40;
  lead.vibrato_depth = 4;
  lead.vibrato_rate = 14;
  return lead;
}

Instrument Bell() {
  // Weights indexed by harmonic number, with slot 0 set to 0. The 7th and 9th harmonics are left
  // out.
  static const float kPartials[11] = {0, 1.0f, 0.45f, 0.3f, 0.4f, 0.08f, 0.15f, 0, 0.1f, 0, 0.05f};
  std::vector<float> wave = Harmonics(kPeriod, 1, 10, [](int k) { return kPartials[k]; });
  Instrument bell = Pitched("bell", wave, Envelope{{{0, 64}, {4, 44}, {30, 20}, {90, 0}}, -1}, 0);
  bell.panning = 170;
  return bell;
}

}  // namespace

std::vector<Instrument> MakeInstruments() {
  // module.instruments takes this list as it stands, so its order is the order of the module's
  // instruments.
  return {Kick(),
          Snare(),
          Hat("closed hat", 0.08f, 45.0f, 66),
          Hat("open hat", 0.35f, 8.0f, 77),
          Crash(),
          Boom(),
          Riser(),
          Bass(),
          Pad(),
          Pluck(),
          Lead(),
          Bell()};
}
