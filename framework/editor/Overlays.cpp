/*
 * Shows a picture while a power parameter is off, and steps another parameter through filmstrip
 * frames by clicks. The state is polled: the update methods read the parameter through the manager
 * and change what is on show. The components also carry their parameter's ID as a property, by
 * which the editor can tell the host what they edit.
 */
#include "framework/editor/Overlays.h"

namespace kivo
{
BypassScreen::BypassScreen(ParameterManager& parameters, const juce::String& id, Filmstrip screen,
                           std::optional<VersionText> version)
    : manager(parameters), powerID(id), picture(std::move(screen)), versionText(std::move(version))
{
    getProperties().set(COMPONENT_PARAM_ID, powerID);
}

void BypassScreen::updateVisibility()
{
    // A power value that lies halfway leaves the screen as it is.
    const float power = manager.getParameterValue(powerID);
    if (power < 0.5f) setVisible(true);
    else if (power > 0.5f) setVisible(false);
}

void BypassScreen::paint(juce::Graphics& g)
{
    picture.drawFrame(g, 0, getLocalBounds());
    if (!versionText) return;

    g.setFont(versionText->font);
    g.setColour(versionText->colour);
    // Moving the whole area down by 37 pixels puts the centred text that far below the middle of
    // the picture.
    g.drawText("v" KIVO_VERSION, getLocalBounds().translated(0, 37), juce::Justification::centred);
}

OpenBypass::OpenBypass(ParameterManager& parameters, const juce::String& id, HoverCaption hoverCaption)
    : manager(parameters), powerID(id), caption(std::move(hoverCaption))
{
    getProperties().set(COMPONENT_PARAM_ID, powerID);
    if (caption.label != nullptr) setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

ToggleSpriteThreeStages::ToggleSpriteThreeStages(ParameterManager& parameters, const juce::String& id, Filmstrip strip,
                                                 std::vector<int> framesByValue, HoverCaption hoverCaption)
    : manager(parameters), parameterID(id), sprite(std::move(strip)), frames(std::move(framesByValue)),
      caption(std::move(hoverCaption))
{
    getProperties().set(COMPONENT_PARAM_ID, parameterID);
}

std::size_t ToggleSpriteThreeStages::readStage() const
{
    // Drops the fraction and wraps around: with three frames, 2.0 gives stage 2 and 3.0 gives
    // stage 0. The list of frames must not be empty, as its size is the divisor.
    return static_cast<std::size_t>(manager.getParameterValue(parameterID)) % frames.size();
}

void ToggleSpriteThreeStages::updateFromParameter()
{
    const std::size_t stage = readStage();
    if (std::exchange(shownStage, stage) != stage) repaint();
}

void ToggleSpriteThreeStages::mouseUp(const juce::MouseEvent&)
{
    // Steps on from the parameter's present value, not from shownStage, which may lag behind until
    // the next update. With three frames, stage 2 goes back to 0. The repaint is left to
    // updateFromParameter().
    manager.setParameterValue(parameterID, static_cast<float>((readStage() + 1) % frames.size()));
    caption.setVisible(false);
}

void ToggleSpriteThreeStages::paint(juce::Graphics& g)
{
    sprite.drawFrame(g, frames[shownStage], getLocalBounds());
}
} // namespace kivo
