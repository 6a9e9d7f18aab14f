#include "importer/lectura_fila.h"

#include "importer/hoja_origen.h"
#include "importer/plan_importacion.h"

#include "platform/db/texto_es.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vertula {

namespace {

bool esEntera(db::TipoJet t) {
    return t == db::TipoJet::Long || t == db::TipoJet::Int || t == db::TipoJet::Byte || t == db::TipoJet::Counter ||
           t == db::TipoJet::YesNo;
}

// The value a cell gives a column, or the reason it cannot hold it.
struct Valor {
    QVariant valor;
    QString motivo;  // empty when the value is good
};

Valor numeroDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    double n = 0.0;
    if (celda.esNumero()) {
        n = celda.numero();
    } else if (!texto.trimmed().isEmpty()) {
        const std::optional<double> leido = vb::LeeTecleado(texto, std::nullopt);
        if (!leido)
            return {{}, QStringLiteral("no es un número")};
        n = *leido;
    }
    if (!std::isfinite(n) || std::fabs(n) >= vb::kMaximoTecleado)
        return {{}, QStringLiteral("no es un número que la columna admita")};
    if (esEntera(col.tipo)) {
        const double r = vb::Round(n);
        double minimo = std::numeric_limits<qint32>::min(), maximo = std::numeric_limits<qint32>::max();
        if (col.tipo == db::TipoJet::Int) {
            minimo = -32768;
            maximo = 32767;
        } else if (col.tipo == db::TipoJet::Byte) {
            minimo = 0;
            maximo = 255;
        }
        if (r < minimo || r > maximo)
            return {{}, QStringLiteral("está fuera de lo que la columna admite")};
        return {qlonglong(r), {}};
    }
    return {n, {}};
}

Valor textoDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    if (columnaDeFecha(col)) {
        if (texto.isEmpty())
            return {QVariant(), {}};
        QDate dia;
        if (celda.esNumero())  // a date cell of a workbook: days since 30/12/1899
            dia = QDate(1899, 12, 30).addDays(qint64(std::floor(celda.numero())));
        else
            dia = vb::CDateDia(texto);
        if (!dia.isValid())
            return {{}, QStringLiteral("no es una fecha")};
        return {db::textoFecha(dia), {}};
    }
    if (texto.isEmpty())
        return {QStringLiteral(" "), {}};
    const bool conLargo = col.tipo == db::TipoJet::VarChar || col.tipo == db::TipoJet::Char;
    if (conLargo && texto.size() > col.longitud)
        return {{}, QStringLiteral("tiene más de %1 caracteres").arg(col.longitud)};
    return {texto, {}};
}

}  // namespace

Fila_Leida leeFila(const Hoja_Origen& hoja, int n, const Plan_Importacion& plan) {
    const QList<Destino>& destinos = plan.destinos();
    Fila_Leida r;
    r.valores.resize(destinos.size());
    r.conValor.resize(destinos.size());
    // The row's values, paired fields only. A number cell of a number field
    // is read as it is: its text is only made for a message.
    QStringList textos(destinos.size());
    for (int j = 0; j < destinos.size(); ++j) {
        const Destino& d = destinos.at(j);
        if (d.campo->Columna <= 0)
            continue;
        if (!d.campo->esTexto() && hoja.celda(n, d.campo->Columna).esNumero())
            r.conValor[j] = true;
        else
            r.conValor[j] = !(textos[j] = hoja.Lee_Celda(n, d.campo->Columna)).isEmpty();
    }
    for (int j = 0; j < destinos.size(); ++j) {
        const Campo_Definido& f = *destinos.at(j).campo;
        if (f.Columna > 0 && f.Requerido == 1 && !r.conValor.at(j)) {
            r.rechazo = QStringLiteral("El registro %1 no fue importado porque el campo %2 estaba vacío.")
                            .arg(n)
                            .arg(f.Descripcion);
            return r;
        }
    }
    for (int j = 0; j < destinos.size(); ++j) {
        const Destino& d = destinos.at(j);
        if (d.campo->esContador())
            continue;
        const hoja::Celda vacia;
        const hoja::Celda& celda = d.campo->Columna > 0 ? hoja.celda(n, d.campo->Columna) : vacia;
        const Valor v = d.campo->esTexto() ? textoDe(celda, textos.at(j), d.columna)
                                           : numeroDe(celda, textos.at(j), d.columna);
        if (!v.motivo.isEmpty()) {
            const QString texto =
                textos.at(j).isEmpty() && r.conValor.at(j) ? hoja.Lee_Celda(n, d.campo->Columna) : textos.at(j);
            r.rechazo = QStringLiteral("El registro %1 no fue importado porque el valor «%2» del campo %3 %4.")
                            .arg(n)
                            .arg(texto, d.campo->Descripcion, v.motivo);
            return r;
        }
        r.valores[j] = v.valor;
    }
    // No rate in the row: a new article gets the shop's, as a new card does.
    if (const int j = plan.campoTasa(); j >= 0 && !r.conValor.at(j))
        r.valores[j] = plan.tipoGeneral();
    // The lookup by the key fields that hold a value; the keys as it
    // compares them (a text folded, so a text column compared byte for byte
    // only writes a batch sooner).
    const QList<int>& claves = plan.claves();
    for (int k = 0; k < claves.size(); ++k) {
        const int j = claves.at(k);
        if (!r.conValor.at(j))
            continue;
        const Destino& d = destinos.at(j);
        r.mascara |= quint64(1) << k;
        const QString v = r.valores.at(j).toString();
        const QString plegado = d.campo->esTexto() ? db::pliega(v) : v;
        r.claves << (d.claveIndexada ? QVariant(plegado) : r.valores.at(j));
        r.tupla += plegado + QChar(0x1f);
    }
    return r;
}

}  // namespace vertula
