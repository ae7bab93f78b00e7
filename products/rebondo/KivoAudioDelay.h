#pragma once

#include "dsp/dynamics/EnvelopeDetector.h"
#include "dsp/filters/SweptPassFilter.h"
#include "dsp/math/Quantise.h"
#include "products/rebondo/DelayTime.h"
#include "products/rebondo/DelayUnit.h"

namespace kivo::rebondo
{
/** The echo loop. It returns the echoes alone.

        in -- + -- limiter -- line -- Lo-Cut -- Hi-Cut -- quantiser --+-- out
              +------------------------ Feedback ---------------------+

    The filters peak a little at their cut-offs, so at high feedback the loop sings, held at full scale by the
    limiter. In ping-pong both inputs enter on the left and the feedback changes sides. */
class KivoAudioDelay
{
public:
    void prepare(double sampleRate)
    {
        line.prepare(sampleRate);
        freeTimeGlide.setSampleRate(sampleRate);
        leftLimiter.setSampleRate(sampleRate);
        rightLimiter.setSampleRate(sampleRate);
        lowCut.setSampleRate(sampleRate);
        highCut.setSampleRate(sampleRate);
    }

    /** A note value applies at once. A free time glides for about a second, which bends the echoes' pitch. */
    void setTime(const DelayTime& time, double stretchFactor)
    {
        timeMs = std::min(time.inMs() * stretchFactor, DelayUnit::longestMs);
        timeGlides = time.mode == DelayMode::free;
    }

    void setPingPong(bool on) { pingPong = on; }
    void setCheap(bool on) { cheap = on; }
    void clear() { line.clear(); }

    Aurvex::Stereo process(Aurvex::Stereo x, double feedback, double lowCutHz, double highCutHz)
    {
        const double ms = timeGlides ? freeTimeGlide.step(timeMs) : timeMs;
        Aurvex::Stereo echo = highCut.process(lowCut.process(line.read(ms, x), lowCutHz), highCutHz);
        if (cheap) echo = Aurvex::quantise(echo, quantiseSteps);

        const Aurvex::Stereo stored =
            pingPong ? Aurvex::Stereo(x.left() + x.right(), 0.0) + echo.swapped() * feedback : x + echo * feedback;
        line.write({leftLimiter.process(stored.left()), rightLimiter.process(stored.right())});
        return echo;
    }

private:
    static constexpr double quantiseSteps = 2048.0; // 11 bits and a sign.
    static constexpr double filterQ = 0.75;
    static constexpr Aurvex::FeedbackLimiter::Options limiterOptions{.fadeInMs = 20.0, .startReductionDb = 1.0};

    DelayUnit line;
    Aurvex::Smoothing::SmootherGeneric<double> freeTimeGlide{1000.0};
    Aurvex::FeedbackLimiter leftLimiter{limiterOptions};
    Aurvex::FeedbackLimiter rightLimiter{limiterOptions};
    Aurvex::SweptPassFilter<Aurvex::FilterType::highPass> lowCut{filterQ};
    Aurvex::SweptPassFilter<Aurvex::FilterType::lowPass> highCut{filterQ};

    double timeMs = 0.0;
    bool timeGlides = false;
    bool pingPong = false;
    bool cheap = false;
};
} // namespace kivo::rebondo
