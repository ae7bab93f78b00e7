#pragma once

#include "dsp/filters/CascadeFilterStereo.h"
#include "dsp/spectral/ThresholdCurve.h"
#include "products/sleekmaro/Node.h"

namespace kivo::sleekmaro
{
/** Lets only the band of one node through: below 160 Hz, an octave either side of a peak, or above 5 kHz. The centre
    node stands for the whole range. */
class SoloFilter
{
public:
    void prepare(double sampleRate)
    {
        highPass.setSampleRate(sampleRate);
        lowPass.setSampleRate(sampleRate);
    }

    void tune(Node newNode, const Aurvex::ThresholdShape& shape)
    {
        // What rings in filters this steep would burst out under another node's tuning, or under a much lower one.
        const double hz = shape.peaks[newNode == Node::leftPeak ? 0 : 1].frequencyHz;
        if (newNode != node || (isPeak(node) && hz < ringingHz / 4.0))
        {
            highPass.reset();
            lowPass.reset();
            ringingHz = 0.0;
        }
        node = newNode;
        peakHz = hz;

        if (node == Node::lowShelf) lowPass.setFrequency(160.0);
        else if (node == Node::highShelf) highPass.setFrequency(5000.0);
        else if (isPeak(node))
        {
            highPass.setFrequency(std::max(hz / 2.0, Aurvex::AudibleRange::lowestHz));
            lowPass.setFrequency(std::min(hz * 2.0, Aurvex::AudibleRange::highestHz));
        }
    }

    Aurvex::Stereo process(Aurvex::Stereo x)
    {
        ringingHz = peakHz;
        if (isPeak(node) || node == Node::highShelf) x = highPass.process(x);
        if (isPeak(node) || node == Node::lowShelf) x = lowPass.process(x);
        return x;
    }

private:
    using Cascade = Aurvex::CascadeFilterStereo;

    Node node = Node::none;
    double peakHz = 0.0;
    double ringingHz = 0.0; ///< Where the peak was when the filters last ran. It may move far while Solo is off.
    Cascade highPass{Aurvex::CascadeType::highPass, Cascade::Slope::db96};
    Cascade lowPass{Aurvex::CascadeType::lowPass, Cascade::Slope::db96};
};
} // namespace kivo::sleekmaro
