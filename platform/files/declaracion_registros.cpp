#include "platform/files/declaracion_registros.h"

#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace ficheros {

namespace {

const QByteArray kFinLineaRegistro = QByteArrayLiteral("\r\n");

QString listaAdmitidos(const QList<double>& admitidos) {
    QStringList r;
    for (double v : admitidos)
        r.append(vb::CStrPunto(v));
    return r.join(QStringLiteral(", "));
}

// One field of a record from its text, its message added to the record's.
void leeCampo(const DeclaracionRegistros& d, const CampoRegistro& c, const QString& texto, int linea,
              RegistroLeido& r) {
    const auto mal = [&](const QString& motivo) {
        r.avisos.append(avisoLinea(d.fichero, linea, c.campo, motivo));
    };
    const ValorLeido v = leeValor(c, texto);
    // An item of nothing but quotes ("") is as empty as an empty line.
    const bool vacio = texto.trimmed().isEmpty() ||
                       (v.valor.typeId() == QMetaType::QString && v.valor.toString().trimmed().isEmpty());
    if (c.obligatorio && vacio) {
        mal(QStringLiteral("está vacío"));
        return;
    }
    if (v.motivo) {
        mal(*v.motivo);
        return;
    }
    if (!c.admitidos.isEmpty() && !c.admitidos.contains(v.valor.toDouble())) {
        mal(QStringLiteral("«%1» no es uno de %2").arg(texto.trimmed(), listaAdmitidos(c.admitidos)));
        return;
    }
    r.valores.fija(c.campo, v.valor);
}

RegistroLeido registroVacio(const DeclaracionRegistros& d, int linea) {
    RegistroLeido r;
    r.linea = linea;
    for (const CampoRegistro& c : d.campos)
        r.valores.fija(c.campo, c.defecto);
    return r;
}

void leeItems(const DeclaracionRegistros& d, LectorAjustes& lector, LecturaRegistros& l) {
    int numero = 0;
    while (!lector.fin()) {
        const QString linea = lector.leeLinea();
        ++numero;
        if (linea.trimmed().isEmpty())
            continue;
        if (l.registros.size() >= d.maximo) {
            l.deMas = true;
            return;
        }
        RegistroLeido r = registroVacio(d, numero);
        LectorAjustes items = LectorAjustes::deTexto(linea);
        for (const CampoRegistro& c : d.campos) {
            if (items.fin() && !c.obligatorio)
                break;
            // The sequential input has already taken the item: its text is
            // read as it stands, quotes and trailing blanks gone.
            CampoRegistro tal = c;
            if (tal.tipo == TipoAjuste::Item)
                tal.tipo = TipoAjuste::Texto;
            leeCampo(d, tal, items.fin() ? QString() : items.leeTexto().trimmed(), numero, r);
        }
        if (!items.fin())
            r.avisos.append(avisoLinea(d.fichero, numero, d.campos.isEmpty() ? QString() : d.campos.back().campo,
                                       QStringLiteral("tiene más de %1 datos").arg(d.campos.size())));
        l.registros.append(r);
    }
}

void leeGrupos(const DeclaracionRegistros& d, LectorAjustes& lector, LecturaRegistros& l) {
    int numero = 0;
    while (!lector.fin()) {
        if (l.registros.size() >= d.maximo) {
            l.deMas = true;
            return;
        }
        const int inicio = numero + 1;
        QStringList lineas;
        for (qsizetype k = 0; k < d.campos.size() && !lector.fin(); ++k, ++numero)
            lineas.append(lector.leeLinea());
        if (d.finEnVacio && lineas.value(0).isEmpty()) {
            l.resto = lector.leeLineasHastaFin();
            return;
        }
        RegistroLeido r = registroVacio(d, inicio);
        for (qsizetype k = 0; k < lineas.size(); ++k)
            leeCampo(d, d.campos.at(k), lineas.at(k), inicio + int(k), r);
        l.registros.append(r);
    }
}

QString itemEscrito(const CampoRegistro& c, const QVariant& v) {
    const QString t = formaEscrita(c, v);
    return c.tipo == TipoAjuste::Item || c.tipo == TipoAjuste::Texto ? u'"' + t + u'"' : t;
}

}  // namespace

bool LecturaRegistros::ok() const {
    if (error)
        return false;
    for (const RegistroLeido& r : registros)
        if (!r.ok())
            return false;
    return true;
}

QString LecturaRegistros::aviso() const {
    QStringList todo;
    if (error)
        todo.append(*error);
    for (const RegistroLeido& r : registros)
        todo.append(r.avisos);
    return todo.join(u'\n');
}

LecturaRegistros leeRegistrosDe(const DeclaracionRegistros& d, const QByteArray& bytes) {
    LecturaRegistros l;
    l.existe = true;
    LectorAjustes lector = LectorAjustes::deTexto(decodifica(bytes));
    if (d.forma == FormaRegistro::Items)
        leeItems(d, lector, l);
    else
        leeGrupos(d, lector, l);
    return l;
}

LecturaRegistros leeRegistros(const DeclaracionRegistros& d, const QString& ruta) {
    return leeDeFichero<LecturaRegistros>(ruta, [&d](const QByteArray& b) { return leeRegistrosDe(d, b); });
}

QByteArray textoRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                          const QStringList& resto) {
    QByteArray r;
    for (const ValoresAjustes& v : registros) {
        if (d.forma == FormaRegistro::Lineas) {
            for (const CampoRegistro& c : d.campos)
                r += formaEscrita(c, v.valor(c.campo)).toUtf8() + kFinLineaRegistro;
            continue;
        }
        qsizetype dados = d.campos.size();
        while (dados > 0 && !v.tiene(d.campos.at(dados - 1).campo))
            --dados;
        QStringList items;
        for (qsizetype k = 0; k < dados; ++k)
            items.append(itemEscrito(d.campos.at(k), v.valor(d.campos.at(k).campo)));
        r += items.join(u',').toUtf8() + kFinLineaRegistro;
    }
    if (d.forma == FormaRegistro::Lineas && d.finEnVacio) {
        for (qsizetype k = 0; k < d.campos.size(); ++k)
            r += kFinLineaRegistro;
        for (const QString& linea : resto)
            r += linea.toUtf8() + kFinLineaRegistro;
    }
    return r;
}

std::optional<QString> grabaRegistros(const DeclaracionRegistros& d, const QList<ValoresAjustes>& registros,
                                      const QString& ruta, const LecturaRegistros* leida, const QStringList& resto) {
    return grabaBytesAjustes(textoRegistros(d, registros, resto), ruta, leida && leida->error);
}

}  // namespace ficheros
