#include "platform/db/tasas_impuestos.h"

#include "platform/db/base.h"
#include "platform/files/declaracion_ajustes.h"

namespace tasas {

namespace {

using ficheros::LineaDeclarada;
using ficheros::TipoAjuste;

const QString kNombre1 = QStringLiteral("Nombre del impuesto 1");
const QString kTipo1 = QStringLiteral("Tasa del impuesto 1");
const QString kNombre2 = QStringLiteral("Nombre del impuesto 2");
const QString kTipo2 = QStringLiteral("Tasa del impuesto 2");
const QString kRetencion = QStringLiteral("Retención IRPF");

// No defaults: a line the file lacks, or one not taken, leaves the value in
// force. A rate is read as one item with the decimal comma as a point: the
// tax dialog shows rates with ".", but a rate typed with "," must not be cut
// to its whole part. The dialog saves its boxes as typed.
LineaDeclarada lineaTasa(const QString& campo) {
    LineaDeclarada l{campo, TipoAjuste::Numero, QVariant(), kTasaMinima, kTasaMaxima, true};
    l.comoSeTeclea = true;
    return l;
}

const ficheros::DeclaracionAjustes& declaracionImpuestos() {
    static const ficheros::DeclaracionAjustes d{
        kFicheroImpuestos,
        {{kNombre1, TipoAjuste::Item}, lineaTasa(kTipo1), {kNombre2, TipoAjuste::Item}, lineaTasa(kTipo2),
         lineaTasa(kRetencion)},
    };
    return d;
}

std::optional<QString> nombreLeido(const ficheros::ValoresAjustes& v, const QString& campo) {
    return v.tiene(campo) ? std::optional<QString>(v.texto(campo)) : std::nullopt;
}

std::optional<double> tasaLeida(const ficheros::ValoresAjustes& v, const QString& campo) {
    return v.tiene(campo) ? std::optional<double>(v.numero(campo)) : std::nullopt;
}

}  // namespace

std::optional<ImpuestosFichero> leeFichero(const QString& ruta) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionImpuestos(), ruta);
    if (!r.existe)
        return std::nullopt;
    ImpuestosFichero f;
    f.nombre1 = nombreLeido(r.valores, kNombre1);
    f.tipo1 = tasaLeida(r.valores, kTipo1);
    f.nombre2 = nombreLeido(r.valores, kNombre2);
    f.tipo2 = tasaLeida(r.valores, kTipo2);
    f.retencion = tasaLeida(r.valores, kRetencion);
    // Every line refused is a rate line, and a rate refused keeps the one in
    // force: the message says so, as the user then sees that one.
    QStringList avisos;
    if (r.error)
        avisos.append(*r.error);
    for (const QString& a : r.avisos)
        avisos.append(a + QStringLiteral(" Se sigue usando la tasa que había."));
    f.aviso = avisos.join(u'\n');
    return f;
}

std::optional<double> leeTasa(LineaTasa linea, const QString& texto) {
    const ficheros::DeclaracionAjustes& d = declaracionImpuestos();
    const int numero = int(linea);
    const LineaDeclarada& l = d.lineas.at(numero - 1);
    ficheros::ValoresAjustes v;
    QStringList avisos;
    ficheros::leeLineaSuelta(d, numero, l, texto, v, avisos);
    return tasaLeida(v, l.campo);
}

std::optional<QString> grabaFichero(const QString& ruta, const std::array<QString, 5>& lineas) {
    const ficheros::DeclaracionAjustes& d = declaracionImpuestos();
    ficheros::ValoresAjustes v;
    for (qsizetype i = 0; i < d.lineas.size(); ++i)
        v.fija(d.lineas.at(i).campo, lineas.at(size_t(i)));
    return ficheros::grabaAjustes(d, v, ruta);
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
