#pragma once
// The upgrade steps that later folders own (articles, technicians'
// material, appliances, agenda) have fixed places in the login upgrade.
// Those folders fill their places at start-up through their registration
// functions, so this folder never calls them directly. An empty place is
// passed over.

#include <QString>
#include <QStringList>
#include <functional>

namespace esquema {

inline const QString kPasoMaterialTecnicos = QStringLiteral("frmMatTecn.Actualiza_Material_Tecnicos");
inline const QString kPasoNivelPrecios = QStringLiteral("frmNivelPrec.Actualiza_Nivel_Precios");
inline const QString kPasoGarantia = QStringLiteral("frmAparato.Actualiza_Garantia");
inline const QString kPasoLeeImpuestos = QStringLiteral("Basico.Lee_Impuestos");
inline const QString kPasoPreciosTicket = QStringLiteral("frmArts.Actualiza_PVP_Tickets");
inline const QString kPasoAgenda = QStringLiteral("frmAgenda.Actualiza_Agenda");

// The places, in the order the upgrade runs them.
const QStringList& pasosExternos();

// Fills a place (again: the new step replaces the old one). False, and
// nothing registered, for a name that is not a place.
bool registraPaso(const QString& nombre, std::function<void()> paso);
bool pasoRegistrado(const QString& nombre);
// Runs a place's step when it has one.
void ejecutaPaso(const QString& nombre);
// Empties every place (tests).
void quitaPasos();

}  // namespace esquema
