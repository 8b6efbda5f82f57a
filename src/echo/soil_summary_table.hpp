// "Summary of Input Soil Properties": the table of the soil properties as read,
// written after the layer blocks of the soil-layering chapter.
#pragma once

namespace qorel {

// Two rows per layer (top and bottom) with the property columns some layer of
// the profile uses; wide report layout only.
void Write_Soil_Summary_Table();

}  // namespace qorel
