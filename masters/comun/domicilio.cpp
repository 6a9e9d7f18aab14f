/*
 * Moves the shared address fields between a database row and a record. Reading goes by column name
 * and binding by position, so kCampos and kColumnas must keep the same order: a new field needs
 * the same index in both.
 */
#include "masters/comun/domicilio.h"

#include "platform/db/fila.h"

#include <QStringList>

#include <array>

namespace domicilio {

namespace {

// The fields in the order of kColumnas.
constexpr std::array kCampos = {&Datos::Calle, &Datos::CPostal, &Datos::Poblacion, &Datos::Provincia, &Datos::Tfno1,
                                &Datos::Tfno2, &Datos::Movil,   &Datos::Fax,       &Datos::EMail};

}  // namespace

const QStringList& columnas() {
    // Split once, on first use; the separator must match the list exactly.
    static const QStringList c = kColumnas.split(QStringLiteral(", "));
    return c;
}

Datos deFila(const db::Fila& f) {
    Datos d;
    for (size_t i = 0; i < kCampos.size(); ++i)
        d.*kCampos[i] = f.texto(columnas()[int(i)]);
    return d;
}

db::Parametros valores(const Datos& d) {
    db::Parametros p;
    for (QString Datos::*campo : kCampos)
        p << db::nuloSiVacio(d.*campo);
    return p;
}

}  // namespace domicilio
