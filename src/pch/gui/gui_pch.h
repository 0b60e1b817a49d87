// The headers most window, dialog and printing files use, precompiled once for the GUI library
// (cmake/TandrilPch.cmake). Each file still includes what it uses itself.
#pragma once

#include "pch/core_pch.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
