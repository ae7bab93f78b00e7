#pragma once

#include <algorithm>
#include <vector>

namespace Aurvex::Delay
{
/** A delay whose time never changes, with linear interpolation, for `double` or `Stereo` samples. It is exactly as
    long as its time, which keeps a reverb's many lines in the cache, and is never shorter than one sample. */
template <typename Sample>
class FixedDelay
{
public:
    explicit FixedDelay(double ms) : delayMs(ms) {}

    void setSampleRate(double sampleRate)
    {
        const double samples = std::max(delayMs * 0.001 * sampleRate, 1.0);
        size = static_cast<std::size_t>(samples);
        fraction = samples - static_cast<double>(size);
        buffer.assign(size, Sample{});
        index = 0;
        older = Sample{};
    }

    /** The delayed sample. Each `read` is followed by one `write`. */
    Sample read()
    {
        const Sample newer = buffer[index];
        const Sample y = newer + (older - newer) * fraction;
        older = newer;
        return y;
    }

    void write(Sample x)
    {
        buffer[index] = x;
        if (++index == size) index = 0;
    }

    Sample process(Sample x)
    {
        const Sample y = read();
        write(x);
        return y;
    }

private:
    double delayMs;
    std::vector<Sample> buffer;
    std::size_t size = 0;
    std::size_t index = 0;
    Sample fraction{};
    Sample older{};
};
} // namespace Aurvex::Delay
