/*
 * Joins the file dialogs, the preset store and the alert. A dialog returns at once and delivers
 * its file later through a callback, which leads to `saveAs` or `load`. Their results pass through
 * `report`, which shows a failure or clears the last alert. Opening a dialog or resetting clears
 * the alert beforehand.
 */
#include "framework/presets/PresetActions.h"

#include "framework/presets/PresetFiles.h"

namespace kivo
{
using Browser = juce::FileBrowserComponent;

PresetActions::PresetActions(ProcessorBase& processor, PresetRules rules, juce::Component& content,
                             const juce::Font& alertFont)
    : owner(content), store(processor, std::move(rules)), alert(content, alertFont)
{
    owner.addComponentListener(this);
}

/** On Windows, closing a dialog runs timers and paints until it is gone. So it closes as the shell lets go of the
    content, which is then still whole. */
void PresetActions::componentParentHierarchyChanged(juce::Component&)
{
    // The callback also comes when the content gains a parent, so only the loss of one closes the
    // dialog.
    if (owner.getParentComponent() == nullptr) chooser.reset();
}

void PresetActions::showSaveDialog()
{
    choose("Save preset", Browser::saveMode | Browser::warnAboutOverwriting,
           [this](const juce::File& file) { saveAs(file); });
}

void PresetActions::showLoadDialog()
{
    choose("Load preset", Browser::openMode, [this](const juce::File& file) { load(file); });
}

void PresetActions::resetToDefault()
{
    dismissAlert();
    store.resetToDefault();
}

void PresetActions::choose(const juce::String& title, int browserFlags, std::function<void(const juce::File&)> onChosen)
{
    dismissAlert();
    // The chooser is a member because it must outlive this call for as long as its dialog is open.
    // Assigning a new one ends a dialog that is still open.
    chooser = std::make_unique<juce::FileChooser>(title, store.getPresetFolder(), juce::String("*.") + presetExtension);
    chooser->launchAsync(browserFlags | Browser::canSelectFiles,
                         [onChosen = std::move(onChosen)](const juce::FileChooser& finished)
                         {
                             const juce::File file = finished.getResult();
                             // A cancelled dialog gives an empty file, and then nothing happens.
                             if (file != juce::File() && !file.isDirectory()) onChosen(file);
                         });
}

void PresetActions::saveAs(const juce::File& chosen)
{
    const juce::String suffix = juce::String(".") + presetExtension;
    // The suffix is appended, not swapped for what follows the last point, so "Lead.v2" keeps its
    // ".v2" and gains the suffix after it.
    const juce::File file = chosen.getFileName().endsWith(suffix) ? chosen : chosen.getFullPathName() + suffix;
    // The file is captured by value because the alert may run this after the method has returned.
    const auto save = [this, file] { report(store.savePresetFile(file)); };

    // The dialog has warned only about the name that was typed.
    if (file != chosen && file.exists())
        alert.ask("Save preset", "\"" + file.getFileName() + "\" already exists.", "Replace", save);
    else save();
}

void PresetActions::report(const juce::Result& result)
{
    // A success also removes the message of an earlier failure.
    if (result.failed()) alert.show("Error", result.getErrorMessage());
    else dismissAlert();
}
} // namespace kivo
