#pragma once
#include <pugixml.hpp>

namespace vp {
using XmlDocument = pugi::xml_document;
using XmlNode = pugi::xml_node;
}  // namespace vp
