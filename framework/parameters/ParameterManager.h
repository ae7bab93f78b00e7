#pragma once

#include "framework/parameters/ChangeQueue.h"
#include "framework/parameters/Parameter.h"

namespace kivo
{
/** A processor's parameters. Values change on any thread; the changes wait in a queue until the audio thread asks
    for them, so that the effect chain is only ever touched there.

    Every operation that takes an ID needs one from the product's table, except `findParameter`. */
class ParameterManager
{
public:
    class CallbackListener
    {
    public:
        virtual ~CallbackListener() = default;

        /** Called from `dispatchPendingChanges`. The listener reads the current value back. */
        virtual void parameterChanged(const juce::String& parameterID) = 0;
    };

    /** Adds the parameters to the processor in the table's order, and queues them all for the first dispatch. */
    ParameterManager(juce::AudioProcessor& processor, const std::vector<ParameterDefinition>& table,
                     CallbackListener& listener);

    /** Delivers each waiting change once, in the order of first change. Never waits or allocates. */
    void dispatchPendingChanges();

    /** In host order. */
    const std::vector<Parameter*>& getParameters() const { return parameters; }

    Parameter* findParameter(juce::StringRef id) const;
    Parameter& getParameter(juce::StringRef id) const;

    float getParameterValue(juce::StringRef id) const { return getParameter(id).getPlainValue(); }
    float getParameterNormalised(juce::StringRef id) const { return getParameter(id).getValue(); }
    float getParameterDefaultValue(juce::StringRef id) const { return getParameter(id).getDefinition().defaultValue; }
    const juce::NormalisableRange<float>& getParameterRange(juce::StringRef id) const;

    /** These three are each one whole gesture that the host hears of. */
    void setParameterNormalised(juce::StringRef id, float normalised);
    void setParameterValue(juce::StringRef id, float plainValue);
    void resetParameterToDefault(juce::StringRef id) { setParameterValue(id, getParameterDefaultValue(id)); }

private:
    friend class Parameter;
    void queueChange(const Parameter& parameter);

    std::vector<Parameter*> parameters; // The processor owns them.
    ChangeQueue pendingChanges;
    CallbackListener& listener;

    JUCE_DECLARE_NON_COPYABLE(ParameterManager)
};
} // namespace kivo
