#include "money/informes/terceros.h"

#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/numeros.h"

#include <QHash>

namespace informes {

bool anoCompleto(const Periodo& p) {
    return p.desde.month() == 1 && p.desde.day() == 1 && p.hasta.month() == 12 && p.hasta.day() == 31;
}

QString sqlTerceros(bool compras, bool anoEntero) {
    return QStringLiteral("SELECT Cliente, SUM(Importe) FROM ") +
           (compras ? QStringLiteral("GralCompras") : QStringLiteral("GralFact")) +
           (anoEntero ? QString() : QStringLiteral(" WHERE Fecha IS NULL OR (") + sqlPeriodo() + u')') +
           QStringLiteral(" GROUP BY Cliente");
}

QString sqlPartesTerceros(bool compras) {
    const QString nombre = compras ? QStringLiteral("Proveedor") : QStringLiteral("Nombre");
    return QStringLiteral("SELECT %1, Codigo, rowid, %2 FROM %3 ORDER BY %1")
        .arg(nombre, db::expresionClave(nombre), compras ? QStringLiteral("Proveedores") : QStringLiteral("Clientes"));
}

bool entraEnLimites(double total, double minimo, double maximo) {
    if (total == 0)
        return false;
    if (minimo > 0 && minimo > total)
        return false;
    return !(maximo > 0 && maximo < total);
}

Terceros terceros(const FiltrosTerceros& f) {
    Terceros r;
    const Periodo& p = f.periodo;
    if (!p.desde.isValid() || !p.hasta.isValid() || p.desde.year() > p.hasta.year())
        return r;
    const bool entero = anoCompleto(p);
    const db::Parametros v = entero ? db::Parametros{} : valoresPeriodo(p);
    // Each year's sums by party name, folded as names compare, in UTF-8:
    // the party list's key column holds the same bytes.
    QList<QHash<QByteArray, double>> sumas;
    r.resultado = Basico::leeAnos(p.desde.year(), p.hasta.year(), [&](db::Base& base, int) {
        QHash<QByteArray, double>& s = sumas.emplace_back();
        return base.paraCada(sqlTerceros(f.compras, entero), v, [&](const db::Cursor& c) {
            if (!c.esNulo(0) && !c.esNulo(1))
                s[db::pliega(c.texto(0)).toUtf8()] += c.real(1);
        });
    });
    if (!r.resultado)
        return r;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // Texts stay as the bytes read until a party is listed: most are not.
    struct Parte {
        QByteArray nombre, clave;
    };
    QList<Parte> partes;
    // A name's code is that of the first party of the file with that name.
    QHash<QByteArray, std::pair<qint64, QByteArray>> codigos;
    const bool ok = ventas.estaAbierta() && ventas.paraCada(sqlPartesTerceros(f.compras), {}, [&](const db::Cursor& c) {
        const QByteArray nombre = c.utf8(0).toByteArray();
        if (nombre.isEmpty())
            return;
        // The key column holds the name folded; an empty one is a key
        // another tool left to be mended, folded here.
        QByteArray clave = c.utf8(3).toByteArray();
        if (clave.isEmpty())
            clave = db::pliega(QString::fromUtf8(nombre)).toUtf8();
        const qint64 fila = c.entero(2);
        auto it = codigos.find(clave);
        if (it == codigos.end() || fila < it->first)
            codigos.insert(clave, {fila, c.utf8(1).toByteArray()});
        partes.append({nombre, std::move(clave)});
    });
    if (!ok) {
        r.resultado = db::Resultado::de(
            ventas, f.compras ? QStringLiteral("No se pudieron leer los proveedores")
                              : QStringLiteral("No se pudieron leer los clientes"));
        return r;
    }
    const double minimo = vb::Val(f.minimo), maximo = vb::Val(f.maximo);
    for (const Parte& x : std::as_const(partes))
        for (const QHash<QByteArray, double>& s : std::as_const(sumas)) {
            const double total = s.value(x.clave);
            if (entraEnLimites(total, minimo, maximo))
                r.filas.append({QString::fromUtf8(codigos.value(x.clave).second), QString::fromUtf8(x.nombre),
                                Basico::Formato_Importe(total)});
        }
    return r;
}

}  // namespace informes
