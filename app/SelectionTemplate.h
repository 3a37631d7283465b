#pragma once
// The document template of the selections (resource 129): document, child frame, view.
#include <memory>

class CMIRANTUApp;
namespace fw {
class DocTemplate;
}

std::unique_ptr<fw::DocTemplate> MakeSelectionTemplate(CMIRANTUApp& app);
