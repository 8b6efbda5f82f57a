// Elastic (type 11) and elastic-plastic (type 12) sections of the section being read.
#pragma once

namespace qorel {

void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace qorel
