#pragma once

// Lets the calling thread yield the processor to the office's own work: the
// pages and their server may wait, a confirmation of a result may not.
void NachrangigLaufen();
