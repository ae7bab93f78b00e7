/*
 * Creates the parameters from a table, finds them by ID and passes their changes on to the
 * listener. A parameter's place in the table doubles as its host index and its slot in the queue,
 * so the processor must have no parameters before these are added. A value set here goes out
 * through the host notification, comes back into the parameter's `setValue`, and from there enters
 * the queue.
 */
#include "framework/parameters/ParameterManager.h"

namespace kivo
{
ParameterManager::ParameterManager(juce::AudioProcessor& processor, const std::vector<ParameterDefinition>& table,
                                   CallbackListener& callbackListener)
    : pendingChanges(table.size()), listener(callbackListener)
{
    for (const auto& definition : table)
    {
        parameters.push_back(new Parameter(definition, *this));
        processor.addParameter(parameters.back());
        // This has to come after `addParameter`, which assigns the index that the queue uses.
        queueChange(*parameters.back());
    }
}

void ParameterManager::queueChange(const Parameter& parameter)
{
    pendingChanges.push(static_cast<std::size_t>(parameter.getParameterIndex()));
}

void ParameterManager::dispatchPendingChanges()
{
    pendingChanges.drain([this](std::size_t index) { listener.parameterChanged(parameters[index]->paramID); });
}

Parameter* ParameterManager::findParameter(juce::StringRef id) const
{
    const auto found = std::ranges::find_if(parameters, [id](const Parameter* p) { return p->paramID == id; });
    return found != parameters.end() ? *found : nullptr;
}

Parameter& ParameterManager::getParameter(juce::StringRef id) const
{
    Parameter* const parameter = findParameter(id);
    jassert(parameter != nullptr);
    return *parameter;
}

const juce::NormalisableRange<float>& ParameterManager::getParameterRange(juce::StringRef id) const
{
    return getParameter(id).getNormalisableRange();
}

void ParameterManager::setParameterNormalised(juce::StringRef id, float normalised)
{
    // Leaving before the gesture begins keeps the host from hearing of an edit without a value.
    if (!std::isfinite(normalised)) return;

    Parameter& parameter = getParameter(id);
    parameter.beginChangeGesture();
    // This calls the parameter's `setValue`, so `limitEdit` applies to edits made here just as to
    // the host's own.
    parameter.setValueNotifyingHost(juce::jlimit(0.0f, 1.0f, normalised));
    parameter.endChangeGesture();
}

void ParameterManager::setParameterValue(juce::StringRef id, float plainValue)
{
    // The conversion snaps to the range first: in a linear range of 0..100, both 100 and 150
    // arrive as 1.
    setParameterNormalised(id, getParameter(id).convertTo0to1(plainValue));
}
} // namespace kivo
