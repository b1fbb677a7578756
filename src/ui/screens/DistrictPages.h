#pragma once

#include "framework/app/pages/UIBasePage.h"

namespace Lumora
{

class DistrictController;

// The upgrade page of a built district with its facility list.
class FacilityRefitPage : public Corvane::UIBasePage
{
public:
    static constexpr const char* Template = "Templates/UI/FacilityRefitPage";

    DistrictController* districtController = nullptr;

    void Init(DistrictController* district) { districtController = district; }
};

} // namespace Lumora
