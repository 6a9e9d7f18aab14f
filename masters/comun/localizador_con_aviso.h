#pragma once
// A record locator of people (clients, suppliers) with the notice a
// document shows when its typed name belongs to several records: red bold
// Tahoma under the boxes, shown by buscaRepetido() and hidden again when the
// window closes.

#include "core/dialogos/localizador_ventana.h"

class QLabel;

class LocalizadorConAviso : public localizador::Ventana {
    Q_OBJECT
public:
    LocalizadorConAviso(localizador::Descripcion descripcion, const QString& titulo, const QString& claveListado,
                        const QString& claveEtiquetas, const QString& aviso, QWidget* padre = nullptr);
    ~LocalizadorConAviso() override;

    // The notice shown, the name in the name box and the records found by it.
    void buscaRepetido(const QString& nombre);
    QLabel* Label2() const { return m_label2; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* m_label2 = nullptr;
};
