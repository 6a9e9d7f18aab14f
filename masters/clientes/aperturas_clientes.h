#pragma once
// What the main window's menus, its button bar and the ribbon open of the
// clients and suppliers: the cards, the phone directory, the importer
// entries and the two locators (with their listing entries).

#include <QString>

namespace aperturasClientes {

inline const QString kAltaClientes = QStringLiteral("mnuAltCli");
inline const QString kAltaProveedores = QStringLiteral("mnuAltaProvs");
inline const QString kListin = QStringLiteral("mnuListTel");
inline const QString kLocalizaClientes = QStringLiteral("mnuLocCli");
inline const QString kLocalizaProveedores = QStringLiteral("mnuLocProvs");
// "&Listados" > "&Clientes" and "&Proveedores": by name, town, province.
inline const QString kListaClientesNombre = QStringLiteral("mnuListaOrdNoms");
inline const QString kListaClientesPoblacion = QStringLiteral("mnuCliOrdPob");
inline const QString kListaClientesProvincia = QStringLiteral("mnuOrdProv");
inline const QString kListaProveedoresNombre = QStringLiteral("mnuClisNombs");
inline const QString kListaProveedoresPoblacion = QStringLiteral("mnuProvOrdPob");
inline const QString kListaProveedoresProvincia = QStringLiteral("mnuClisProv");
inline const QString kImportaClientes = QStringLiteral("mnuImpClis");
inline const QString kImportaProveedores = QStringLiteral("mnuImpProvs");

// The outside import programs are not part of this system.
inline const QString kSinImportador = QStringLiteral(
    "Este programa no incluye un importador aparte; use «Importar datos y tablas desde ficheros Excel» del menú "
    "Utilidades.");

// Registers every opener above under its menu key (core/datos/aperturas.h);
// called once at start-up.
void registraAperturasClientes();

}  // namespace aperturasClientes
