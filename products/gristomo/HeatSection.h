/*
 * Saturates a run in place with a tape stage and a shaper, then passes it through two filters that
 * can be switched on separately. A single intensity drives both saturation stages, but the shaper
 * joins in only near the top of its range. Settings go directly to the stage concerned, and
 * `prepare` must reach all four stages before audio does.
 */
#pragma once

#include "dsp/FrameRuns.h"
#include "dsp/saturation/Tape.h"
#include "products/gristomo/ShaperStereo.h"

namespace kivo::gristomo
{
/** The Heat path.

        in -- tape -- shaper, at the top of the range -- low-pass -- Tone -- out
*/
class HeatSection
{
public:
    void prepare(double sampleRate)
    {
        tape.prepare(sampleRate);
        shaper.setSampleRate(sampleRate);
        lowPass.setSampleRate(sampleRate);
        tone.setSampleRate(sampleRate);
    }

    void setIntensity(double percent)
    {
        tape.setDrive(percent);

        // Up to 87 percent the amount is 0. At 100 percent the excess is 0.05 * 13 = 0.65, and
        // half its cube is about 0.137. The cube starts out flat, so the shaper enters gradually
        // with no step at the onset.
        const double excess = 0.05 * std::max(percent - shaperOnsetPercent, 0.0);
        shaper.setAmount(0.5 * excess * excess * excess);
    }

    void setExtraHot(bool on) { tape.setExtraHot(on); }
    void setLowPreserve(bool on) { tape.setLowPreserve(on); }
    void setLowPass(bool on) { lowPass.setOn(on); }
    void setTone(bool on) { tone.setOn(on); }

    void process(Aurvex::FrameRun run)
    {
        // The shaper works on the tape's output, and the filters come last, so they also shape the
        // harmonics that both stages add.
        applyTo(run, tape);
        applyTo(run, shaper);
        lowPass.process(run);
        tone.process(run);
    }

    /** Zero or negative. */
    double getGainReductionDb() const { return tape.getGainReductionDb(); }

private:
    /** A filter with the gain that evens out its loudness. Both stand still while it is off. */
    class SwitchedFilter
    {
    public:
        // The compensation glides from 1 to a fixed target. It advances only while the filter is
        // on, so after a pause it resumes from where it stood.
        SwitchedFilter(const Aurvex::FilterSettings& settings, double compensationDb)
            : filter(settings), compensation({.start = 1.0, .target = Aurvex::decibelsToGain(compensationDb)})
        {}

        void setSampleRate(double sampleRate)
        {
            filter.setSampleRate(sampleRate);
            compensation.setSampleRate(sampleRate);
        }

        void setOn(bool shouldBeOn) { on = shouldBeOn; }

        void process(Aurvex::FrameRun run)
        {
            // Off means that the run is left exactly as it came, without filter or compensation.
            if (!on) return;

            for (Aurvex::Stereo& x : run)
                x = filter.process(x) * compensation.next();
        }

    private:
        Aurvex::BiquadStereo filter;
        Aurvex::SmoothedValue compensation;
        bool on = false;
    };

    static constexpr double shaperOnsetPercent = 87.0;

    Aurvex::Tape<48, -40, 1> tape{{.metered = true}};
    ShaperStereo shaper;
    // The low-pass takes level away, so it is made up by 1 dB, a gain of about 1.12. The peak
    // filter below is followed by -1.5 dB instead, about 0.84.
    SwitchedFilter lowPass{{Aurvex::FilterType::lowPass, 8000.0, 0.5}, 1.0};
    SwitchedFilter tone{{Aurvex::FilterType::peak, 635.0, 0.3, 4.5}, -1.5};
};
} // namespace kivo::gristomo
