#pragma once
// The upgrade steps at login that belong to the appliance register and the
// agenda. Plain functions: the windows (frmAparato, frmAgenda) will offer
// them as their own operations; the login upgrade reaches them through its
// places, filled by registraActualizaciones().

namespace taller {

// FGarantia in Aparatos; FGarantia, EsGarantia and RMA in every header of
// the year databases from 2000 to this year.
void Actualiza_Garantia();

// The appointment table Cita in every year database from the first year to
// this year. Also run by the daily agenda view when its query fails.
void Actualiza_Agenda();

// Fills the login upgrade's places for the two steps above.
void registraActualizaciones();

}  // namespace taller
