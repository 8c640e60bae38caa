// The pictures of the module chooser's cards, drawn by the program: the construction of the module
// with its fasteners. A module may bring a picture of its own (TModuleDescriptor::CardPicture).
#pragma once

#include "model/project/skarvel_position.h"

#include <QImage>
#include <QSize>

namespace app {

// The card picture of a module, transparent around the drawing; 600 x 370 unless asked otherwise.
QImage ModuleCardPicture(model::TSkarvelApplication aApplication, const QSize& aSize = QSize(600, 370));

} // namespace app
