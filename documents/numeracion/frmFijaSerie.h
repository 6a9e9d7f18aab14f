#pragma once
// "Seleccione la serie": asks which series a per-series setting is for.
// With at most one series in the table it answers the blank series at
// once, without showing itself; otherwise it shows the series, the default
// preselected, modally, until the user accepts (F6 or the button). There
// is no cancel: Esc does nothing and there is no close box.

#include "documents/numeracion/series.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QComboBox;
class QPushButton;

class frmFijaSerie : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmFijaSerie(QWidget* padre = nullptr);

    // The series chosen, "" for the blank series. The dialog goes through
    // ui::dialogos().modal("frmFijaSerie", ...), so tests script it (or act
    // on the prepared window and answer its respuesta()).
    static QString Devuelve_Serie();

    // The answer taken by the last accept ("" until then).
    QVariant respuesta() const { return m_serieElegida; }

    void teclaAceptar() override { Acepta_Serie(); }
    void teclaCerrar() override {}
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Carga_Series(const series::Eleccion& eleccion);
    void Acepta_Serie();

    QComboBox* m_cmbSerie = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QString m_serieElegida = QString("");
    bool m_aceptada = false;
};
