#include "platform/db/tasas_impuestos.h"

#include "platform/db/base.h"
#include "platform/files/lector_ajustes.h"

namespace tasas {

namespace {

QString leeNombre(const QString& linea) {
    return ficheros::LectorAjustes::deTexto(linea).leeTexto();
}

// A rate line read as one item, the decimal comma taken as a point: the
// tax dialog shows rates with ".", but a rate typed with "," must not be
// cut to its whole part.
std::optional<double> leeTipo(const QString& linea) {
    QString texto = linea;
    texto.replace(u',', u'.');
    bool esNumero = false;
    const double valor = ficheros::LectorAjustes::deTexto(texto).leeNumero(&esNumero);
    return esNumero ? std::optional<double>(valor) : std::nullopt;
}

}  // namespace

std::optional<ImpuestosFichero> leeFichero(const QString& ruta) {
    ficheros::LectorAjustes lector(ruta);
    if (!lector.abierto())
        return std::nullopt;
    // Each item is its own line (as the dialog writes the file), so a comma
    // inside one never shifts the items after it.
    ImpuestosFichero f;
    for (int n = 1; n <= 5 && !lector.fin(); ++n) {
        const QString linea = lector.leeLinea();
        switch (n) {
        case 1: f.nombre1 = leeNombre(linea); break;
        case 2: f.tipo1 = leeTipo(linea); break;
        case 3: f.nombre2 = leeNombre(linea); break;
        case 4: f.tipo2 = leeTipo(linea); break;
        default: f.retencion = leeTipo(linea); break;
        }
    }
    return f;
}

QString serieDefecto(db::Base& ventas) {
    const db::Filas f =
        ventas.consulta(QStringLiteral("SELECT Serie FROM Series WHERE Defecto = 1 ORDER BY rowid LIMIT 1"));
    if (!f.ok || f.isEmpty())
        return QString();
    return f.first().texto(QStringLiteral("Serie"));
}

LecturaSerie impuestosSerie(db::Base& ventas) {
    const QString serie = serieDefecto(ventas);
    const db::Filas f =
        ventas.consulta(QStringLiteral("SELECT * FROM Impuestos WHERE Serie = ? ORDER BY rowid LIMIT 1"), {serie});
    LecturaSerie r;
    r.ok = f.ok;
    if (!f.ok || f.isEmpty())
        return r;
    const db::Fila& fila = f.first();
    auto opcional = [&](const char* c) {
        const QString columna = QString::fromLatin1(c);
        return fila.esNulo(columna) ? std::nullopt : std::optional<double>(fila.real(columna));
    };
    ImpuestosSerie s;
    s.nombre1 = fila.esNulo(QStringLiteral("NomImp1")) ? QStringLiteral("IVA") : fila.texto(QStringLiteral("NomImp1"));
    s.tipo1 = opcional("Tipo1").value_or(16.0);
    s.nombre2 = fila.texto(QStringLiteral("NomImp2"));
    s.tipo2 = opcional("Tipo2");
    s.retencion = opcional("Retencion");
    r.fila = s;
    return r;
}

double tipoGeneral(db::Base& ventas, const QString& rutaFichero) {
    // The start reads the series' row, then orvi.ini's rates win over it.
    if (const std::optional<ImpuestosFichero> f = leeFichero(rutaFichero); f && f->tipo1)
        return *f->tipo1;
    const LecturaSerie s = impuestosSerie(ventas);
    return s.fila ? s.fila->tipo1 : 0.0;
}

}  // namespace tasas
