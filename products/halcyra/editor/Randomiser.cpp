/*
 * Writes random values straight into the parameters, some of them within narrowed ranges. Tables
 * of spans cover the parameters that are drawn evenly; the echo mode, the reverse switch and the
 * steps have weighted draws of their own. generate runs through space, echo and mix and calls
 * randomiseEchoSteps, which also works alone, as does clearEchoSteps.
 */
#include "products/halcyra/editor/Randomiser.h"

#include "products/halcyra/Parameters.h"

namespace kivo::halcyra
{
namespace
{
/** Where in its normalised range a parameter may land. */
struct Span
{
    const char* id;
    float lowest = 0.0f;
    float highest = 1.0f;
};

void draw(ParameterManager& parameters, juce::Random& random, std::initializer_list<Span> spans)
{
    for (const Span& span : spans)
        parameters.setParameterNormalised(span.id, juce::jmap(random.nextFloat(), span.lowest, span.highest));
}

/** Mostly straight; otherwise double time, dotted or triplet. */
float drawEchoMode(juce::Random& random)
{
    const float u = random.nextFloat();
    // The chances are 70%, 15%, 7.5% and 7.5%; a draw of 0.9 gives 2.
    return u < 0.7f ? 0.0f : u < 0.85f ? 1.0f : u < 0.925f ? 2.0f : 3.0f;
}
} // namespace

void generate(ParameterManager& parameters, juce::Random& random)
{
    draw(parameters, random,
         {{ids::spaceProgram},
          {ids::spaceLength},
          {ids::spacePostEffectSelected},
          {ids::spacePostEffectIntensity},
          {ids::spaceDampHi, 0.6f, 1.0f},
          {ids::spaceDampLo, 0.0f, 0.4f},
          {ids::spacePreDelay, 0.0f, 1.0f / 3.0f},
          {ids::spaceShimmer},
          {ids::spaceTighten},
          {ids::spaceWidth}});

    randomiseEchoSteps(parameters, random);
    draw(parameters, random,
         {{ids::echoFlavor}, {ids::echoFeedback, 0.0f, 0.77f}, {ids::echoVolumeDecay, 0.0f, 0.77f}});
    parameters.setParameterValue(ids::echoMode, drawEchoMode(random));
    parameters.setParameterValue(ids::echoReverse, random.nextFloat() >= 0.67f ? 1.0f : 0.0f);
    // The two filter ranges meet at 0.5, so the low one cannot end up above the high one on the
    // normalised scale.
    draw(parameters, random, {{ids::echoWidthMode}, {ids::echoFilterLo, 0.0f, 0.5f}, {ids::echoFilerHi, 0.5f, 1.0f}});

    if (!isOn(parameters.getParameterValue(ids::spaceEchoWetLock)))
        draw(parameters, random, {{ids::spaceEchoMix, 0.2f, 0.95f}});
    draw(parameters, random,
         {{ids::spaceEchoEmphasis}, {ids::glueCompressor}, {ids::mainDucker, 0.0f, 0.5f}, {ids::mainSync}});
}

void randomiseEchoSteps(ParameterManager& parameters, juce::Random& random)
{
    for (std::size_t i = 0; i < ids::echoSteps.size(); ++i)
    {
        // A step is filled when the draw exceeds its gate: 72.5% of the time for the first four,
        // 45% for the next four and 17.5% for the rest. Filled steps get a level between 0 and 2.
        const float gate = i < 4 ? 0.275f : i < 8 ? 0.55f : 0.825f;
        parameters.setParameterValue(ids::echoSteps[i], random.nextFloat() > gate ? 2.0f * random.nextFloat() : 0.0f);
    }
}

void clearEchoSteps(ParameterManager& parameters)
{
    for (const char* id : ids::echoSteps)
        parameters.setParameterValue(id, 0.0f);
}
} // namespace kivo::halcyra
