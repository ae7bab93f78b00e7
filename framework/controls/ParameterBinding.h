#pragma once

#include "framework/parameters/Parameter.h"

namespace kivo
{
/** Ties a control to a parameter, both ways. The editor shell polls every binding among its content's children.

    JUCE's attachments listen instead, and so post a message from the audio thread when automation arrives there,
    which locks and allocates. */
class ParameterBinding
{
public:
    explicit ParameterBinding(Parameter& boundParameter) : parameter(boundParameter) {}
    virtual ~ParameterBinding() { setInGesture(false); }

    /** Shows the parameter's value. The control's callbacks run if that is news, but nothing is written back. */
    void refreshFromParameter()
    {
        const juce::ScopedValueSetter<bool> guard(refreshing, true);
        show(parameter.getPlainValue());
    }

protected:
    /** A plain value. Outside a gesture it is a whole gesture of its own. */
    void write(float value);
    void setInGesture(bool begun);

    Parameter& parameter;

private:
    virtual void show(float value) = 0;

    bool refreshing = false;
    bool inGesture = false;
};

/** A slider with the range, the texts and the value of a parameter. A double-click restores the default. */
class BoundSlider : public juce::Slider, public ParameterBinding
{
public:
    BoundSlider(Parameter& parameter, SliderStyle style);

    juce::String getTextFromValue(double value) override;

private:
    void show(float value) final { setValue(value, juce::sendNotificationSync); }
    void valueChanged() final { write(static_cast<float>(getValue())); }
    void startedDragging() final { setInGesture(true); }
    void stoppedDragging() final { setInGesture(false); }
};

/** A toggle button for an on/off parameter. */
class BoundButton : public juce::ToggleButton, public ParameterBinding
{
public:
    explicit BoundButton(Parameter& parameter);

private:
    using ToggleButton::clicked;

    void show(float value) final { setToggleState(kivo::isOn(value), juce::sendNotificationSync); }
    void clicked() final { write(getToggleState() ? 1.0f : 0.0f); }
};
} // namespace kivo
