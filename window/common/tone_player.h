#pragma once

#include "presentation/tones.h"

#include <QObject>
#include <memory>

class QCheckBox;
class QWidget;

namespace velmora {

// The platform's sound, one source file for each: Qt Multimedia on Linux, the Windows sound API,
// the browser's Web Audio in a page. Plays samples at once, cutting short what still played, so
// that a held key never queues sound behind the walk; does nothing where there is no sound.
class ToneOutput {
public:
    ToneOutput();
    ~ToneOutput();
    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;
    void play(const tones::Samples& samples);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

// The tones of a window that can be heard, with the switch that turns them off (kept for the
// next start). The sound is opened with the first tone, so that a window opened to be looked at
// never touches the sound card.
class TonePlayer : public QObject {
    Q_OBJECT

public:
    explicit TonePlayer(QObject* parent);
    ~TonePlayer() override;

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on);
    void play(const tones::Samples& samples);

signals:
    // A tone handed to the sound, as it is played.
    void played(const velmora::tones::Samples& samples);

private:
    bool on_ = true;
    std::unique_ptr<ToneOutput> output_;
};

// The check box "sound" that turns a window's tones on and off, named objectName.
[[nodiscard]] QCheckBox* makeSoundSwitch(QWidget* parent, TonePlayer& player,
                                         const char* objectName);

} // namespace velmora
