// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "plan.h"

// The choices a person makes in the window, kept between launches in their configuration
// ($XDG_CONFIG_HOME/video-converter/video-converter.conf). A choice never made, or one that no
// longer makes sense (a folder since deleted, a level the program no longer offers), has no value.
namespace remembered {

std::optional<QString> output_dir();
std::optional<QString> quality();
std::optional<Target> target();
std::optional<QString> cookies_from_browser();
std::optional<bool> dark_appearance();
std::optional<bool> make_proxies();
std::optional<QRect> window_geometry();

void set_output_dir(const QString& folder);
void set_quality(const QString& level);
void set_target(Target target);
void set_cookies_from_browser(const QString& browser);
void set_dark_appearance(bool dark);
void set_make_proxies(bool make);
void set_window_geometry(const QRect& geometry);

}  // namespace remembered
