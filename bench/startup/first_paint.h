#pragma once

#include <QObject>

class QWidget;

// Ends the application's event loop once `window` has been painted for the first time, so a
// start-up probe measures everything up to the first frame and nothing after it.
class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
