#include "money/informes/terceros.h"

#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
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
    // Each year's sums by party name, folded as names compare.
    QList<QHash<QString, double>> sumas;
    r.resultado = Basico::leeAnos(p.desde.year(), p.hasta.year(), [&](db::Base& base, int) {
        QHash<QString, double>& s = sumas.emplace_back();
        return base.paraCada(sqlTerceros(f.compras, entero), v, [&](const db::Cursor& c) {
            if (!c.esNulo(0) && !c.esNulo(1))
                s[db::pliega(c.texto(0))] += c.real(1);
        });
    });
    if (!r.resultado)
        return r;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const QString sql = f.compras ? QStringLiteral("SELECT Proveedor, Codigo, rowid FROM Proveedores ORDER BY Proveedor")
                                  : QStringLiteral("SELECT Nombre, Codigo, rowid FROM Clientes ORDER BY Nombre");
    struct Parte {
        QString nombre, clave;
    };
    QList<Parte> partes;
    // A name's code is that of the first party of the file with that name.
    QHash<QString, std::pair<qint64, QString>> codigos;
    const bool ok = ventas.estaAbierta() && ventas.paraCada(sql, {}, [&](const db::Cursor& c) {
        const QString nombre = c.texto(0);
        if (nombre.isEmpty())
            return;
        const QString clave = db::pliega(nombre);
        partes.append({nombre, clave});
        const qint64 fila = c.entero(2);
        auto it = codigos.find(clave);
        if (it == codigos.end() || fila < it->first)
            codigos.insert(clave, {fila, c.texto(1)});
    });
    if (!ok) {
        r.resultado = db::Resultado::de(
            ventas, f.compras ? QStringLiteral("No se pudieron leer los proveedores")
                              : QStringLiteral("No se pudieron leer los clientes"));
        return r;
    }
    const double minimo = vb::Val(f.minimo), maximo = vb::Val(f.maximo);
    for (const Parte& x : std::as_const(partes))
        for (const QHash<QString, double>& s : std::as_const(sumas)) {
            const double total = s.value(x.clave);
            if (entraEnLimites(total, minimo, maximo))
                r.filas.append({codigos.value(x.clave).second, x.nombre, Basico::Formato_Importe(total)});
        }
    return r;
}

}  // namespace informes
