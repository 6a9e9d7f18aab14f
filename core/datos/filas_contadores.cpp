#include "core/datos/filas_contadores.h"

#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"

#include <QHash>
#include <QList>
#include <optional>

namespace contadores {

bool porClaveSola(const QString& clave) {
    static const QStringList solas = {"Recibos", "Vales", "Movs", "RMA", "Arts", "Clientes", "Proveedores"};
    return solas.contains(clave, Qt::CaseInsensitive);
}

namespace {

struct Grupo {
    qint64 primera = 0;
    QVariant primerContador;
    std::optional<qlonglong> maximo;
    QList<qint64> sobran;
};

}  // namespace

bool pliegaRepetidos(db::Base& ventas) {
    const db::Filas filas = ventas.consulta(QStringLiteral(
        "SELECT rowid AS fila, Nombre_Form, Serie, Contador FROM Contadores WHERE Especial IS NULL ORDER BY rowid"));
    if (!filas.ok)
        return false;
    QHash<QString, Grupo> grupos;
    QStringList orden;
    for (const db::Fila& f : filas) {
        const QString clave = f.texto(QStringLiteral("Nombre_Form"));
        const QString identidad =
            db::pliega(clave) + QChar(0x1f) + (porClaveSola(clave) ? QString() : db::pliega(f.texto(QStringLiteral("Serie"))));
        const QVariant contador = f.valor(QStringLiteral("Contador"));
        auto it = grupos.find(identidad);
        if (it == grupos.end()) {
            it = grupos.insert(identidad, Grupo{f.entero(QStringLiteral("fila")), contador, std::nullopt, {}});
            orden << identidad;
        } else {
            it->sobran << f.entero(QStringLiteral("fila"));
        }
        if (contador.isValid() && (!it->maximo || contador.toLongLong() > *it->maximo))
            it->maximo = contador.toLongLong();
    }
    bool hayRepetidos = false;
    for (const Grupo& g : std::as_const(grupos))
        hayRepetidos = hayRepetidos || !g.sobran.isEmpty();
    if (!hayRepetidos)
        return true;
    db::Transaccion tr(ventas);  // nested in the caller's, when it has one
    if (!tr.activa())
        return false;
    for (const QString& identidad : std::as_const(orden)) {
        const Grupo& g = grupos[identidad];
        if (g.sobran.isEmpty())
            continue;
        if (g.maximo && g.primerContador.toLongLong() != *g.maximo &&
            !ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE rowid = ?"), {*g.maximo, g.primera}))
            return false;
        for (qint64 fila : g.sobran)
            if (!ventas.ejecuta(QStringLiteral("DELETE FROM Contadores WHERE rowid = ?"), {fila}))
                return false;
    }
    return bool(tr.commit());
}

}  // namespace contadores
